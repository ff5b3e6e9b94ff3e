#include "SpreadEditor.h"

#include "core/lang/FailureMessage.h"
#include "core/lang/InterfaceTexts.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/Rounding.h"
#include "core/util/TextFiles.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace core {
namespace {

// Upper case by the plain A-Z rule only.
QString asciiUpper(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return out;
}

bool sameIgnoringCase(const QString& a, const QString& b) {
    const QLocale locale = QLocale::system();
    return locale.toUpper(a) == locale.toUpper(b) || asciiUpper(a) == asciiUpper(b);
}

qint64 clampCoordinate(qint64 v) {
    return std::clamp<qint64>(v, -TSpreadParser::CoordinateLimit, TSpreadParser::CoordinateLimit);
}

} // namespace

void SpreadEditor::startNew(int windowWidth) {
    spp.ResetForEdit();
    design_.fill(std::nullopt);
    activeim = 0;
    createnew = true;
    sprname.clear();
    // New positions are drawn at the table's size: in a wide window the table enlarges a spread
    // by 1.5, so that is the factor between the editor and the file.
    placement_ = {windowWidth > 1200 ? 1.5 : 1.0, 0};
}

Outcome SpreadEditor::load(const ProgramFolders& folders, const QString& language,
                           const QString& name, int windowWidth, int cardWidth) {
    spp.ResetForEdit();
    design_.fill(std::nullopt);
    activeim = 0;
    createnew = false;
    sprname = name;
    placement_ = {};
    Outcome read = readSpread(spp, folders, language, name);
    if (read) {
        for (int i = 0; i < spp.CdCount; ++i)
            design_[i] = place(i);
        placement_ = spp.placement(windowWidth, cardWidth);
        spp.layOut(windowWidth, cardWidth);
    }
    // A damaged file is shown where its numbers say, so whatever is saved is what was shown.
    if (spp.CdCount > 0) activeim = spp.CdCount - 1;
    return read;
}

QString SpreadEditor::label(int i) const {
    if (spp.CdSign[i]) return u'S' + QString::number(i + 1) + QStringLiteral(". ");
    return QString::number(i + 1 - spp.CdCountSign) + QStringLiteral(". ");
}

void SpreadEditor::clearEntry(int i) {
    spp.CdPosX[i] = NewX;
    spp.CdPosY[i] = NewY;
    spp.CdExplain[i].clear();
    spp.CdSign[i] = false;
    design_[i].reset();
}

bool SpreadEditor::add() {
    if (spp.CdCount >= TSpreadParser::MaxPositions) return false;
    const int n = spp.CdCount;
    clearEntry(n);
    ++spp.CdCount;
    MakeActive(n);
    return true;
}

bool SpreadEditor::deleteActive() {
    if (spp.CdCount <= 0) return false;
    const int a = std::clamp(activeim, 0, spp.CdCount - 1);
    if (spp.CdSign[a]) --spp.CdCountSign;
    for (int j = a; j + 1 < spp.CdCount; ++j) {
        spp.CdPosX[j] = spp.CdPosX[j + 1];
        spp.CdPosY[j] = spp.CdPosY[j + 1];
        spp.CdExplain[j] = spp.CdExplain[j + 1];
        spp.CdSign[j] = spp.CdSign[j + 1];
        design_[j] = design_[j + 1];
    }
    --spp.CdCount;
    clearEntry(spp.CdCount);
    activeim = std::max(spp.CdCount - 1, 0);
    return true;
}

void SpreadEditor::MakeActive(int i) {
    if (i >= 0 && i < spp.CdCount) activeim = i;
}

void SpreadEditor::activateNext(bool forward) {
    const int n = spp.CdCount;
    if (n <= 0) return;
    activeim = (std::clamp(activeim, 0, n - 1) + (forward ? 1 : n - 1)) % n;
}

void SpreadEditor::moveTo(int i, QPoint at) {
    if (i < 0 || i >= spp.CdCount) return;
    const int x = std::clamp(at.x(), 0, MaxPlace);
    const int y = std::clamp(at.y(), 0, MaxPlace);
    if (x == spp.CdPosX[i] && y == spp.CdPosY[i]) return;
    spp.CdPosX[i] = x;
    spp.CdPosY[i] = y;
    design_[i].reset();
}

void SpreadEditor::setExplanation(int i, const QString& text, bool significator) {
    if (i < 0 || i >= spp.CdCount) return;
    // The box has one line, but a pasted text may bring line breaks, which would break the file.
    spp.CdExplain[i] = oneLine(text);
    if (spp.CdSign[i] == significator) return;
    spp.CdSign[i] = significator;
    spp.CdCountSign += significator ? 1 : -1;
    ReassignAll();
}

void SpreadEditor::ReassignAll() {
    if (spp.CdCount < 2) return;
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 1; i < spp.CdCount; ++i) {
            if (spp.CdSign[i - 1] || !spp.CdSign[i]) continue;
            std::swap(spp.CdPosX[i - 1], spp.CdPosX[i]);
            std::swap(spp.CdPosY[i - 1], spp.CdPosY[i]);
            std::swap(spp.CdExplain[i - 1], spp.CdExplain[i]);
            std::swap(design_[i - 1], design_[i]);
            spp.CdSign[i - 1] = true;
            spp.CdSign[i] = false;
            if (activeim == i)
                activeim = i - 1;
            else if (activeim == i - 1)
                activeim = i;
            changed = true;
        }
    }
}

QStringList SpreadEditor::fileLines() const {
    QStringList lines;
    lines << QString::number(spp.CdCount);
    for (int i = 0; i < spp.CdCount; ++i) {
        qint64 x = 0;
        qint64 y = 0;
        if (design_[i]) {
            x = design_[i]->x();
            y = design_[i]->y();
        } else {
            x = clampCoordinate(
                roundHalfEven((spp.CdPosX[i] - placement_.shift) / placement_.scale));
            y = clampCoordinate(roundHalfEven(spp.CdPosY[i] / placement_.scale));
        }
        lines << spp.fileLine(i, x, y);
    }
    return lines;
}

QString SpreadEditor::positionsProblem(const InterfaceTexts& texts) const {
    if (spp.CdCount <= 0) return texts.text(Text::EditorNoPositions);
    QStringList missing;
    for (int i = 0; i < spp.CdCount; ++i)
        if (spp.CdExplain[i].trimmed().isEmpty())
            missing << (spp.CdSign[i] ? QString(u'S' + QString::number(i + 1))
                                      : QString::number(i + 1 - spp.CdCountSign));
    if (missing.isEmpty()) return QString();
    return texts.text(Text::EditorUnexplained) + missing.join(QStringLiteral(", ")) + u'.';
}

QString SpreadEditor::nameProblem(const QString& name, const InterfaceTexts& texts) {
    if (name.isEmpty()) return texts.text(Text::SpreadNameEmpty);
    const QString forbidden = QString::fromUtf16(ForbiddenNameCharacters);
    for (const QChar c : forbidden)
        if (name.contains(c)) return texts.text(Text::SpreadNameForbidden) + u' ' + forbidden;
    // A file whose name begins with a dot is hidden and never listed; one ending in a dot cannot
    // be made on every system.
    if (name.startsWith(u'.') || name.endsWith(u'.')) return texts.text(Text::SpreadNameDot);
    return QString();
}

bool SpreadEditor::nameTaken(const QString& name, const QStringList& catalogue,
                             const InterfaceTexts& texts) {
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const QString& entry) {
        return sameIgnoringCase(name, entry) ||
               sameIgnoringCase(name, GiveSpreadName(texts, entry));
    });
}

QString SpreadEditor::overwriteQuestion(const QString& name, const InterfaceTexts& texts) {
    return texts.text(Text::OverwriteBefore) + QStringLiteral(" '") + name + QStringLiteral("' ") +
           texts.text(Text::OverwriteAfter);
}

bool SpreadEditor::Save(SpreadEditorDialogs& dialogs, const InterfaceTexts& texts,
                        const QStringList& catalogue, const ProgramFolders& folders) {
    if (const QString problem = positionsProblem(texts); !problem.isEmpty()) {
        dialogs.showMessage(problem);
        return false;
    }
    QString name = sprname;
    if (createnew) {
        const auto asked = dialogs.askSpreadName();
        if (!asked) return false;
        // Blanks around a name are never meant; a name of blanks alone is no name. Pasted line
        // breaks become blanks.
        name = oneLine(*asked).trimmed();
        if (const QString problem = nameProblem(name, texts); !problem.isEmpty()) {
            dialogs.showMessage(problem);
            return false;
        }
        if (nameTaken(name, catalogue, texts) &&
            !dialogs.confirmOverwrite(overwriteQuestion(name, texts)))
            return false;
    }
    if (const WriteOutcome written = writeSpreadFile(folders, name, fileLines()); !written) {
        dialogs.showMessage(failureMessage(texts.text(Text::CouldNotWrite), written, texts));
        return false;
    }
    sprname = name;
    return true;
}

} // namespace core
