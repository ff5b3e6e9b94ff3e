// The program's icon and the icon of its reading files, as flat shapes in a 256 x 256 box, so
// the same drawing gives the PNG sizes and the scalable SVG.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <vector>

namespace deckgen {

struct IconShape {
    QPainterPath path;
    QColor fill;   // invalid: not filled
    QColor stroke; // invalid: no outline
    qreal strokeWidth = 0;
};
using Icon = std::vector<IconShape>;

Icon programIcon();
Icon readingFileIcon();

// The icon drawn at size x size pixels.
QImage renderIcon(const Icon& icon, int size);
// The icon as an SVG document of 256 x 256 units.
QString iconSvg(const Icon& icon);

} // namespace deckgen
