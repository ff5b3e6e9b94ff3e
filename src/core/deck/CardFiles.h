#pragma once

#include <QImage>
#include <QString>

namespace core {

class ProgramFolders;

// 1 when the deck folder holds the extra card's picture (78.jpg or 78.png), else 0.
int extraCardCount(const ProgramFolders& folders, const QString& deck);

// Reads a meaning file: UTF-8, a byte order mark skipped, every line followed by CR LF. A file
// that cannot be read gives an empty text.
QString readMeaningFile(const QString& path);

// The meaning text of card n, straight or reversed: the deck's own text, else the language
// pack's, else the English pack's; empty when there is none.
QString LoadMeaningText(const ProgramFolders& folders, const QString& deck, const QString& language,
                        int n, bool reversed);

// The picture turned by half a turn: pixel (i, j) goes to (w - 1 - i, h - 1 - j).
QImage reversedImage(const QImage& picture);

} // namespace core
