#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace core {

class Spread;

// Where the pictures of a spread's positions come from.
struct PositionSources {
    // Card n's face at `size` device pixels, turned when `reversed`; null when it cannot be read.
    std::function<QImage(int card, QSize size, bool reversed)> face;
    QImage back;          // the large card back
    QColor table;         // the table's colour
    qreal pixelRatio = 1; // device pixels per pixel of the painter
};

// Position i of the spread as the table shows it at `place`: the card's face once it is turned
// up (its back while the face cannot be read), its back while it lies face down, else the empty
// position.
void drawPosition(QPainter& painter, QRect place, const Spread& spp, int i,
                  const PositionSources& sources);

// An empty spread position as the table shows it: the frame filled with the table's colour and
// the position's label at its top left, in a colour that stands out from the table.
void drawEmptyPosition(QPainter& painter, QRect place, const QColor& table, const QString& label);

// The font at `pixels` or smaller, so that no word of `text` is wider than `width`: a long word
// would otherwise be cut off in a narrow label.
QFont fontFittingWords(QFont font, const QString& text, int width, int pixels);

} // namespace core
