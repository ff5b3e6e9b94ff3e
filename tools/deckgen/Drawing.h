// Small geometric helpers shared by every drawing of the deck generator.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cstdint>

namespace deckgen {

// The point at distance r from c in direction deg (0 = right, 90 = down).
QPointF polar(QPointF c, qreal r, qreal deg);

QPainterPath rectPath(const QRectF& r, qreal radius = 0);
QPainterPath circlePath(QPointF c, qreal r);
QPainterPath ellipsePath(QPointF c, qreal rx, qreal ry);
// A closed ring between two radii (odd-even fill).
QPainterPath ringPath(QPointF c, qreal rOuter, qreal rInner);
// A path through the points in order, closed back to the first when `closed`.
QPainterPath polylinePath(const QPolygonF& points, bool closed);
QPainterPath regularPolygon(QPointF c, int sides, qreal r, qreal rotationDeg = -90);
// A filled star outline with alternating outer and inner points.
QPainterPath starShape(QPointF c, int points, qreal rOuter, qreal rInner, qreal rotationDeg = -90);
// The star polygon {points/step} drawn as one closed line (a pentagram for 5/2).
QPainterPath starPolygon(QPointF c, int points, int step, qreal r, qreal rotationDeg = -90);
// A lens between two arcs, pointing along deg from c to c + length.
QPainterPath leafPath(QPointF base, qreal length, qreal width, qreal deg);
// A drop of water hanging from its tip, pointing up.
QPainterPath dropPath(QPointF tip, qreal length);

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom);
QLinearGradient diagonalGradient(const QRectF& r, const QColor& from, const QColor& to);
// Three-stop metallic sheen across a rectangle.
QLinearGradient sheen(const QRectF& r, const QColor& light, const QColor& mid, const QColor& dark);

QPen roundPen(const QColor& c, qreal width);
void fillStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
                qreal width);

// Largest font no bigger than the given one in which text fits maxWidth.
QFont fittedFont(QFont font, const QString& text, qreal maxWidth);
// Draws text centred on a point (horizontally) with its cap height centred vertically.
void drawCenteredText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                      const QColor& colour);
// Same, with a soft dark halo behind the letters so they read on any ground.
void drawHaloText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& halo, qreal haloWidth);

// A small deterministic generator for sprinkled details (stars, grain).
class Sprinkle {
public:
    explicit Sprinkle(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {
        if (state == 0) state = 1;
    }
    std::uint32_t next();
    qreal unit(); // in [0, 1)
    qreal range(qreal lo, qreal hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint32_t state;
};

QColor mix(const QColor& a, const QColor& b, qreal t);

} // namespace deckgen
