#include "BoundedTextEdit.h"

#include "core/util/TextFiles.h"

#include <QKeyEvent>
#include <QMimeData>

namespace ui {
namespace {

// Longer runs without a blank are wrapped anywhere; real words and addresses are far shorter.
constexpr qsizetype LongestWord = 400;

bool hasOverlongWord(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWord) return true;
    }
    return false;
}

} // namespace

BoundedTextEdit::BoundedTextEdit(qint64 maxBytes, QWidget* parent)
    : QPlainTextEdit(parent), maxBytes_(maxBytes) {
    connect(this, &QPlainTextEdit::textChanged, this, &BoundedTextEdit::chooseWrapping);
}

qint64 BoundedTextEdit::savedSize(const QString& text) {
    return core::textFileBytes(core::splitLines(text)).size();
}

QString BoundedTextEdit::fitting(const QString& text) const {
    QString rest = toPlainText();
    const QTextCursor cursor = textCursor();
    rest.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    // The byte order mark is counted in `rest`; the line the text joins may be a new one, ended
    // by CR LF.
    const qint64 room = maxBytes_ - savedSize(rest) - 2;
    if (room <= 0) return QString();
    if (savedSize(text) - 5 <= room) return text;
    // Cut at a whole character: a line break costs two bytes, others their UTF-8 length.
    qint64 used = 0;
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        const QChar c = text[n];
        const qint64 cost = c == u'\n'                                  ? 2
                            : c.isHighSurrogate() || c.isLowSurrogate() ? 2
                            : c.unicode() < 0x80                        ? 1
                            : c.unicode() < 0x800                       ? 2
                                                                        : 3;
        if (used + cost > room) break;
        used += cost;
    }
    if (n > 0 && text[n - 1].isHighSurrogate()) --n;
    return text.left(n);
}

void BoundedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    const QString text = fitting(source->text());
    if (!text.isEmpty()) insertPlainText(text);
}

void BoundedTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                              ? QStringLiteral("\n")
                              : event->text();
    const bool printable = !typed.isEmpty() && (typed == u'\n' || typed[0].isPrint());
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        fitting(typed).size() < typed.size()) {
        event->accept(); // full: nothing more goes in
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BoundedTextEdit::chooseWrapping() {
    const QTextOption::WrapMode wanted = hasOverlongWord(toPlainText())
                                             ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != wanted) setWordWrapMode(wanted);
}

} // namespace ui
