/*
 * Reads, writes and cleans up the program's text files, names and folder listings. Reading goes
 * readTextLines, then readFileBytes (a regular file within a byte limit), then decodeLines, which
 * drops a leading UTF-8 byte order mark and passes the text to splitLines. Writing goes the other
 * way: textFileBytes builds UTF-8 with a mark and CR LF endings, and writeTextLines hands that to
 * writeWholeFile. The other helpers each work on one string or one folder, with no shared state.
 */
#include "TextFiles.h"

#include "core/util/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // A CR directly followed by LF is one break: skipping the LF makes "a\r\nb" two lines,
            // "a" and "b", not three.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    // Only text after the last break makes a further line, so "a\n" gives just "a" while "a\n\nb"
    // keeps its empty middle line.
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QStringList decodeLines(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    return splitLines(QString::fromUtf8(view));
}

Result<QByteArray> readFileBytes(const QString& path, qint64 maxBytes) {
    const auto failed = [&path](Failure::Kind kind, const QString& detail = {}) {
        return logged({kind, path, detail, 0});
    };
    // Only a regular file: a pipe would hold the program up for ever, a device never ends.
    const QFileInfo info(path);
    if (!info.exists()) return failed(Failure::Kind::Missing);
    if (!info.isFile()) return failed(Failure::Kind::NotAFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Failure::Kind::Unreadable, file.errorString());
    // Refuses by the reported size first, so a huge file is never read at all.
    if (file.size() > maxBytes) return failed(Failure::Kind::TooLarge);
    // Asking for one byte past the limit shows whether a file grew after the size check, or
    // reported too small a size.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::Kind::Unreadable, file.errorString());
    if (bytes.size() > maxBytes) return failed(Failure::Kind::TooLarge);
    return bytes;
}

bool isFileWithin(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    return info.isFile() && info.size() <= maxBytes;
}

Result<QStringList> readTextLines(const QString& path, qint64 maxBytes) {
    const auto bytes = readFileBytes(path, maxBytes);
    if (!bytes) return bytes.failure();
    return decodeLines(*bytes);
}

QByteArray textFileBytes(const QStringList& lines) {
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

WriteOutcome writeTextLines(const QString& path, const QStringList& lines) {
    return writeWholeFile(path, textFileBytes(lines));
}

QString oneLine(QString text) {
    // CR LF is replaced as a pair first, so it becomes one blank rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) ||
            c == QChar(0x85))
            c = u' ';
    return text;
}

QString trimControls(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Code points up to 32 include the blank itself, so plain spaces are trimmed as well.
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString withExtension(const QString& path, const QString& extension) {
    const QString ending = u'.' + extension;
    // "deck.SPREAD" with extension "spread" stays as it is; "deck" becomes "deck.spread".
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

bool isPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u'\0') return false;
#ifdef Q_OS_WIN
    // On Windows a colon would let a name reach a drive or a file stream.
    if (name.contains(u':')) return false;
#endif
    return true;
}

QStringList visibleEntries(const QString& folder) {
    QStringList entries;
    // Hidden and system entries are listed too, so only the leading dot decides what is left out,
    // on every platform alike.
    const QStringList all = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : all)
        if (!name.startsWith(u'.')) entries << name;
    return entries;
}

} // namespace core
