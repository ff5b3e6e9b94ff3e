// Materials and shapes shared by the Major Arcana emblems: gold, silver, glows, rays.
#pragma once

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace deckgen {

struct MajorInks {
    Inks gold;
    Inks silver;
    QColor night;
    QColor sky;
    QColor crimson;
    QColor leaf;
    qreal line = 2.2;
};

MajorInks majorInks(const SuitScheme& s);

QLinearGradient goldFill(const MajorInks& k, const QRectF& bounds);
QLinearGradient silverFill(const MajorInks& k, const QRectF& bounds);
// Fills a shape with polished gold (or silver) and outlines it in dark gold.
void gold(QPainter& p, const QPainterPath& path, const MajorInks& k, qreal line = -1);
void silver(QPainter& p, const QPainterPath& path, const MajorInks& k, qreal line = -1);
void solid(QPainter& p, const QPainterPath& path, const QColor& fill, const MajorInks& k,
           qreal line = -1);
// A stroked gold line with a dark edge, for rods, chains and rims.
void goldLine(QPainter& p, const QPainterPath& path, const MajorInks& k, qreal width);
void glow(QPainter& p, QPointF c, qreal r, const QColor& colour, int alpha);
// Alternating long and short rays between two radii.
void rays(QPainter& p, QPointF c, qreal r0, qreal r1, int count, const MajorInks& k,
          qreal rotationDeg = -90);
QPainterPath lemniscate(QPointF c, qreal halfWidth, qreal halfHeight);
QPainterPath heartPath(QPointF c, qreal width, qreal height);
// Rows of gentle waves filling a band.
void waves(QPainter& p, const QRectF& band, int rows, const MajorInks& k);

// Emblems 0 to 10 and 11 to 21; each draws around the origin.
void drawEarlyMajor(QPainter& p, int number, const MajorInks& k);
void drawLateMajor(QPainter& p, int number, const MajorInks& k);

} // namespace deckgen
