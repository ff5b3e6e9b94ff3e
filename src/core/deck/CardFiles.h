#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace core {

struct ProgramState;

// The folder of a deck, or empty when the name is not a plain folder name.
QString deckFolder(const QString& tarotDir, const QString& deck);
// The picture file of card n in the deck.
QString cardPicturePath(const QString& tarotDir, const QString& deck, int n);
// 1 when the deck folder holds the extra card's picture 78.jpg, else 0.
int extraCardCount(const QString& tarotDir, const QString& deck);

// Reads a meaning file: UTF-8, a byte order mark skipped, every line followed by CR LF. A file
// that cannot be read gives an empty text.
QString readMeaningFile(const QString& path);

// The meaning text of card n, straight or reversed: the deck's own text, else the language
// pack's, else the English pack's; empty when there is none.
QString LoadMeaningText(const ProgramState& state, int n, bool reversed);

// The picture turned by half a turn: pixel (i, j) goes to (w - 1 - i, h - 1 - j).
QImage reversedImage(const QImage& picture);

} // namespace core
