#pragma once

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace core {

// Where the table's controls lie, from the main window's outer size (w, h) and its client size
// (cw, ch). Pure arithmetic, so it can be checked for any screen.
struct TableGeometry {
    QRect scrollBox;     // the spread area
    QRect panel1;        // horizontal divider under the deck strip
    QRect panel2;        // vertical divider right of the left column
    QRect label1;        // spread name
    QRect label2;        // prompt
    QRect label4;        // Major Arcana indicator
    QPoint speedButton1; // Shuffle
    QPoint speedButton2; // Stop
    QPoint speedButton3; // Cut deck
    QRect additImg;      // the additional card
    QRect additCaption;  // its caption, above it
};

constexpr int SpeedButtonWidth = 81;
constexpr int SpeedButtonHeight = 25;

TableGeometry tableGeometry(int w, int h, int cw, int ch);

// Where the window's client area goes so that the whole window, frame included, covers the
// available area of the screen.
QRect clientAreaWithin(QRect available, QMargins frame);

// Top-left corners of the 18 card backs of the deck pile.
constexpr int PileCount = 18;
constexpr int PileCardWidth = 115;
constexpr int PileCardHeight = 196;
QPoint pileCardPos(int w, int h, int index);

// The contrast rule: a colour 0x00BBGGRR is bluish when blue beats both green and red.
bool isBluish(qint32 color);
// Label4's colour on a table of the given colour.
qint32 indicatorColor(qint32 tableColor, qint32 ownColor);

class InterfaceTexts;
// The left column's font: at most `pixels` high, and small enough that the longest word of the
// pack's prompts and spread names fits the column's `width`, so a word is never cut and the size
// does not change from one prompt to the next.
QFont leftColumnFont(QFont font, const InterfaceTexts& texts, int width, int pixels);

// A Qt colour from a 0x00BBGGRR value.
unsigned rgbFromColorRef(qint32 color);
qint32 colorRefFromRgb(unsigned rgb);

} // namespace core
