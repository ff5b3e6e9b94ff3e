/*
 * Geometry, colour and text helpers that the deck's drawings build on. They build shapes as
 * QPainterPath objects, with angles measured in degrees in Qt's y-down space, and fillStroke sets
 * the painter's brush and pen before drawing a path. Text is centred using font metrics. Sprinkle
 * is a seeded xorshift generator, so repeated runs place sprinkled details the same way.
 */
#include "Drawing.h"

#include <QFontMetricsF>

#include <cmath>
#include <numbers>

namespace deckgen {

QPointF polar(QPointF c, qreal r, qreal deg) {
    // Because y grows downward, 90° points down and -90° points up.
    const qreal a = deg * std::numbers::pi / 180.0;
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

QPainterPath rectPath(const QRectF& r, qreal radius) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QPainterPath circlePath(QPointF c, qreal r) {
    return ellipsePath(c, r, r);
}

QPainterPath ellipsePath(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath ringPath(QPointF c, qreal rOuter, qreal rInner) {
    QPainterPath path;
    path.addEllipse(c, rOuter, rOuter);
    path.addEllipse(c, rInner, rInner);
    // With odd-even fill, the inner circle punches a hole in the outer one.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath polylinePath(const QPolygonF& points, bool closed) {
    QPainterPath path;
    path.addPolygon(points);
    if (closed) path.closeSubpath();
    return path;
}

QPainterPath regularPolygon(QPointF c, int sides, qreal r, qreal rotationDeg) {
    QPolygonF points;
    for (int i = 0; i < sides; ++i)
        points << polar(c, r, rotationDeg + 360.0 * i / sides);
    return polylinePath(points, true);
}

QPainterPath starShape(QPointF c, int points, qreal rOuter, qreal rInner, qreal rotationDeg) {
    QPolygonF corners;
    for (int i = 0; i < points * 2; ++i)
        corners << polar(c, (i % 2 == 0) ? rOuter : rInner, rotationDeg + 180.0 * i / points);
    return polylinePath(corners, true);
}

QPainterPath starPolygon(QPointF c, int points, int step, qreal r, qreal rotationDeg) {
    // A compound star such as {6/2} is drawn as several polygons, one per starting vertex.
    int parts = 1;
    // The loop keeps the largest common divisor of points and step that is at most step, which is
    // their greatest common divisor. For {6/2} that gives 2 triangles of 3 edges each, and for
    // {5/2} a single closed line.
    for (int d = 2; d <= step; ++d) {
        if (points % d == 0 && step % d == 0) parts = d;
    }
    QPainterPath path;
    for (int start = 0; start < parts; ++start) {
        int index = start;
        path.moveTo(polar(c, r, rotationDeg + 360.0 * index / points));
        for (int i = 0; i < points / parts; ++i) {
            index = (index + step) % points;
            path.lineTo(polar(c, r, rotationDeg + 360.0 * index / points));
        }
        path.closeSubpath();
    }
    return path;
}

// A quadratic curve reaches only half its control point's offset, so the lens is width/2 wide on
// each side at its middle, not width.
QPainterPath leafPath(QPointF base, qreal length, qreal width, qreal deg) {
    const QPointF tip = polar(base, length, deg);
    const QPointF mid = polar(base, length * 0.5, deg);
    const QPointF side1 = polar(mid, width, deg - 90);
    const QPointF side2 = polar(mid, width, deg + 90);
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(side1, tip);
    path.quadTo(side2, base);
    path.closeSubpath();
    return path;
}

QPainterPath dropPath(QPointF tip, qreal length) {
    const qreal r = length * 0.32;
    // The bulb's centre is r above the far end, so the round bottom lies exactly length below the
    // tip. For length 11, r = 3.52.
    const QPointF centre(tip.x(), tip.y() + length - r);
    QPainterPath path;
    path.moveTo(tip);
    path.cubicTo(QPointF(tip.x() + r * 0.35, tip.y() + length * 0.35),
                 QPointF(centre.x() + r, centre.y() - r * 0.6),
                 QPointF(centre.x() + r, centre.y()));
    // The sweep runs from 0° (right) through the bottom to 180° (left), which forms the round
    // lower end of the drop.
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, -180);
    path.cubicTo(QPointF(centre.x() - r, centre.y() - r * 0.6),
                 QPointF(tip.x() - r * 0.35, tip.y() + length * 0.35), tip);
    path.closeSubpath();
    return path;
}

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QLinearGradient diagonalGradient(const QRectF& r, const QColor& from, const QColor& to) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QLinearGradient sheen(const QRectF& r, const QColor& light, const QColor& mid, const QColor& dark) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, light);
    g.setColorAt(0.45, mid);
    g.setColorAt(1, dark);
    return g;
}

QPen roundPen(const QColor& c, qreal width) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fillStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
                qreal width) {
    p.setBrush(fill);
    if (width > 0)
        p.setPen(roundPen(line, width));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

QFont fittedFont(QFont font, const QString& text, qreal maxWidth) {
    // The size shrinks one pixel at a time until the text fits, stopping at 6. A font sized in
    // points reports a pixelSize of -1 and is returned unchanged.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > maxWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

namespace {

QPainterPath textPath(QPointF centre, const QString& text, const QFont& font) {
    const QFontMetricsF fm(font);
    const qreal width = fm.horizontalAdvance(text);
    const qreal capHeight = fm.capHeight();
    QPainterPath path;
    // addText places the baseline at y, so adding half the cap height centres the capital letters
    // on the centre point.
    path.addText(QPointF(centre.x() - width / 2, centre.y() + capHeight / 2), font, text);
    return path;
}

} // namespace

void drawCenteredText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                      const QColor& colour) {
    const QFontMetricsF fm(font);
    const qreal width = fm.horizontalAdvance(text);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(centre.x() - width / 2, centre.y() + fm.capHeight() / 2), text);
}

void drawHaloText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& halo, qreal haloWidth) {
    const QPainterPath path = textPath(centre, text, font);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(halo, haloWidth));
    // The wide halo stroke is drawn first and the fill over it, so only the outer half of the
    // stroke shows around the letters.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

std::uint32_t Sprinkle::next() {
    // xorshift32: fixed sequence for a fixed seed on every platform.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

qreal Sprinkle::unit() {
    // Keeping the top 24 bits and dividing by 2^24 gives values from 0 up to 16777215/16777216, so
    // the result never reaches 1.
    return (next() >> 8) / static_cast<qreal>(1u << 24);
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // Interpolates each channel, alpha included, on a straight line. t = 0 gives a, t = 1 gives b,
    // and 0.5 gives the midpoint.
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace deckgen
