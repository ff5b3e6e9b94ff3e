/*
 * Holds the spread being edited in two coordinate systems: its on-screen places in spp and, in
 * design_, the file coordinates each position was read with, kept until it moves. startNew and
 * load record the placement that laid the spread out; fileLines writes unmoved positions from
 * design_ and converts the others back through that placement. savedLines_ is taken after
 * startNew, load and a successful Save, and modified() compares against it. Deleting and
 * reordering shift design_ along with spp.positions, so each entry stays with its position.
 */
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
    // Equal under either the system locale's upper case or the plain A-Z one.
    return locale.toUpper(a) == locale.toUpper(b) || asciiUpper(a) == asciiUpper(b);
}

qint64 clampCoordinate(qint64 v) {
    // Converted coordinates stay within the ±20000 that readLines accepts, so a saved file reads
    // back.
    return std::clamp<qint64>(v, -Spread::CoordinateLimit, Spread::CoordinateLimit);
}

} // namespace

void SpreadEditor::startNew(int windowWidth) {
    spp.clear();
    design_.fill(std::nullopt);
    activeim = 0;
    createnew = true;
    sprname.clear();
    // New positions are drawn at the table's size: in a wide window the table enlarges a spread
    // by 1.5, so that is the factor between the editor and the file.
    placement_ = {windowWidth > 1200 ? 1.5 : 1.0, 0};
    // An empty spread saves as the single line "0", so it counts as modified once a position is
    // added.
    savedLines_ = fileLines();
}

Outcome SpreadEditor::load(const ProgramFolders& folders, const QString& language,
                           const QString& name, int windowWidth, int cardWidth) {
    spp.clear();
    design_.fill(std::nullopt);
    activeim = 0;
    createnew = false;
    sprname = name;
    // Scale 1 and shift 0 stay when reading fails, so the positions are written back as the file
    // gave them.
    placement_ = {};
    // Positions the file does not give appear at (NewX, NewY) rather than off the table.
    Outcome read = readSpread(spp, folders, language, name, Position{NewX, NewY, {}, false});
    if (read) {
        // File coordinates are kept, and placement is taken, before layOut rewrites spp in place.
        for (int i = 0; i < spp.count(); ++i)
            design_[i] = place(i);
        placement_ = spp.placement(windowWidth, cardWidth);
        spp.layOut(windowWidth, cardWidth);
    }
    // A damaged file is shown where its numbers say, so whatever is saved is what was shown.
    if (spp.count() > 0) activeim = spp.count() - 1;
    savedLines_ = fileLines();
    return read;
}

QString SpreadEditor::label(int i) const {
    return spp.positionLabel(i, true) + QStringLiteral(". ");
}

QPoint SpreadEditor::nextPlace(QRect visible, QSize size) const {
    const int n = spp.count();
    // Example: a last position at (300, 200) gives (324, 224).
    QPoint at = n == 0 ? QPoint(NewX, NewY) : place(n - 1) + QPoint(NewStep, NewStep);
    // The top-left corners that keep a position whole in view.
    const QRect room(visible.topLeft(), (visible.size() - size).expandedTo(QSize(1, 1)));
    const auto inView = [&](QPoint p) {
        if (visible.isEmpty()) return p;
        // Out of range on one axis restarts that axis 12 pixels inside the view; the other axis is
        // kept.
        if (p.x() < room.left() || p.x() > room.right()) p.setX(room.left() + NewStep / 2);
        if (p.y() < room.top() || p.y() > room.bottom()) p.setY(room.top() + NewStep / 2);
        return QPoint(std::min(p.x(), room.right()), std::min(p.y(), room.bottom()));
    };
    const auto taken = [&](QPoint p) {
        for (int i = 0; i < n; ++i)
            if (place(i) == p) return true;
        return false;
    };
    at = inView(at);
    // Never exactly on another position, where it could not be told apart.
    for (int tries = 0; tries < Spread::MaxPositions && taken(at); ++tries)
        at = inView(at + QPoint(NewStep, NewStep));
    return {std::clamp(at.x(), 0, MaxPlace), std::clamp(at.y(), 0, MaxPlace)};
}

bool SpreadEditor::add(QRect visible, QSize size) {
    if (spp.count() >= Spread::MaxPositions) return false;
    const int n = spp.count();
    const QPoint at = nextPlace(visible, size);
    spp.append(Position{at.x(), at.y(), {}, false});
    // A new position has no file coordinates, so fileLines converts its place.
    design_[n].reset();
    MakeActive(n);
    return true;
}

bool SpreadEditor::deleteActive() {
    if (spp.count() <= 0) return false;
    // activeim is clamped in case it lies outside the positions.
    const int a = std::clamp(activeim, 0, spp.count() - 1);
    spp.remove(a);
    // design_ entries move down with the positions, and the freed last slot is emptied.
    for (int j = a; j < spp.count(); ++j)
        design_[j] = design_[j + 1];
    design_[spp.count()].reset();
    activeim = std::max(spp.count() - 1, 0);
    return true;
}

void SpreadEditor::MakeActive(int i) {
    if (i >= 0 && i < spp.count()) activeim = i;
}

void SpreadEditor::activateNext(bool forward) {
    const int n = spp.count();
    if (n <= 0) return;
    // Adding n-1 modulo n steps back without going negative: with 5 positions, 0 goes to 4.
    activeim = (std::clamp(activeim, 0, n - 1) + (forward ? 1 : n - 1)) % n;
}

void SpreadEditor::moveTo(int i, QPoint at) {
    if (i < 0 || i >= spp.count()) return;
    const int x = std::clamp(at.x(), 0, MaxPlace);
    const int y = std::clamp(at.y(), 0, MaxPlace);
    // An unchanged place keeps design_, so a click without a drag keeps the file's numbers.
    if (x == spp.positions[i].x && y == spp.positions[i].y) return;
    spp.positions[i].x = x;
    spp.positions[i].y = y;
    design_[i].reset();
}

void SpreadEditor::setExplanation(int i, const QString& text, bool significator) {
    if (i < 0 || i >= spp.count()) return;
    // The box has one line, but a pasted text may bring line breaks, which would break the file.
    spp.positions[i].explanation = oneLine(text);
    if (spp.positions[i].significator == significator) return;
    spp.positions[i].significator = significator;
    ReassignAll();
}

void SpreadEditor::ReassignAll() {
    if (spp.count() < 2) return;
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 1; i < spp.count(); ++i) {
            // Repeated passes swap each significator that follows a regular position one step
            // forward until none moves, so both groups keep their own order.
            if (spp.positions[i - 1].significator || !spp.positions[i].significator) continue;
            std::swap(spp.positions[i - 1], spp.positions[i]);
            // design_ swaps too, so each position keeps its file coordinates.
            std::swap(design_[i - 1], design_[i]);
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
    lines << QString::number(spp.count());
    for (int i = 0; i < spp.count(); ++i) {
        qint64 x = 0;
        qint64 y = 0;
        if (design_[i]) {
            x = design_[i]->x();
            y = design_[i]->y();
        } else {
            x = clampCoordinate(
                roundHalfEven((spp.positions[i].x - placement_.shift) / placement_.scale));
            y = clampCoordinate(roundHalfEven(spp.positions[i].y / placement_.scale));
        }
        lines << spp.fileLine(i, x, y);
    }
    return lines;
}

QString SpreadEditor::positionsProblem(const InterfaceTexts& texts) const {
    if (spp.count() <= 0) return texts.text(Text::EditorNoPositions);
    QStringList missing;
    for (int i = 0; i < spp.count(); ++i)
        if (spp.positions[i].explanation.trimmed().isEmpty()) missing << spp.positionLabel(i, true);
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
        // A name clashes with a stored name or with the name shown for it.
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
    // An existing spread is saved under its own name without asking.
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
        // Overwrite is asked only for a taken name of a new spread; declining leaves everything as
        // it was.
        if (nameTaken(name, catalogue, texts) &&
            !dialogs.confirmOverwrite(overwriteQuestion(name, texts)))
            return false;
    }
    if (const WriteOutcome written = writeSpreadFile(folders, name, fileLines()); !written) {
        dialogs.showMessage(failureMessage(texts.text(Text::CouldNotWrite), written, texts));
        return false;
    }
    // The name and saved lines change only after the file was written.
    sprname = name;
    savedLines_ = fileLines();
    return true;
}

} // namespace core
