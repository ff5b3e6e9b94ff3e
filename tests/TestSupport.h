#pragma once

// Small helpers for building program folders in temporary directories.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include "core/lang/TextIds.h"
#include <QStringList>

namespace testsupport {

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(bytes) == bytes.size();
}

// A file of `size` bytes that begins with `head` and takes no room on disk beyond it, for files
// far too large to be real.
inline bool writeSparseFile(const QString& path, qint64 size, const QByteArray& head = {}) {
    if (!writeFile(path, head)) return false;
    QFile f(path);
    return f.resize(size);
}

inline bool writeLines(const QString& path, const QStringList& lines, const char* eol = "\n",
                       bool bom = false) {
    QByteArray out = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& l : lines)
        out += l.toUtf8() + eol;
    return writeFile(path, out);
}

// A small JPEG picture whose four quarters have different colours.
inline QByteArray jpegBytes(int w = 40, int h = 60) {
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y,
                              x < w / 2 ? (y < h / 2 ? Qt::red : Qt::green)
                                        : (y < h / 2 ? Qt::blue : Qt::yellow));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 95);
    return bytes;
}

// The JPEG's width and height in its frame header (baseline or progressive) set to other values,
// the picture data left as it was: a picture that claims a size it does not have.
inline QByteArray withFrameSize(QByteArray bytes, quint16 w, quint16 h) {
    for (qsizetype i = 2; i + 9 < bytes.size(); ++i) {
        if (uchar(bytes[i]) != 0xFF || (uchar(bytes[i + 1]) != 0xC0 && uchar(bytes[i + 1]) != 0xC2))
            continue;
        bytes[i + 5] = char(h >> 8);
        bytes[i + 6] = char(h & 0xFF);
        bytes[i + 7] = char(w >> 8);
        bytes[i + 8] = char(w & 0xFF);
        return bytes;
    }
    return {};
}

// List.lng lines "T0" .. "T148" so a test can see which line a caption came from.
inline QStringList numberedTexts(const QString& prefix = QStringLiteral("T"),
                                 int count = core::TextLineCount) {
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << prefix + QString::number(i);
    return l;
}

// Cards.lng lines "L0" .. "L95".
inline QStringList numberedTitles(const QString& prefix = QStringLiteral("L")) {
    QStringList l;
    for (int i = 0; i < 96; ++i)
        l << prefix + QString::number(i);
    return l;
}

// An English pack of numbered lines in the program folder `root`: interface text N reads "TN"
// and Cards.lng line N "LN", so a test can see which line a caption or title came from.
inline void writeNumberedEnglishPack(const QString& root) {
    writeLines(root + QStringLiteral("/Langs/English/List.lng"), numberedTexts());
    writeLines(root + QStringLiteral("/Langs/English/Cards.lng"), numberedTitles());
}

} // namespace testsupport
