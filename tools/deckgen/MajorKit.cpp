/*
 * Painting helpers and path builders for the Major Arcana emblems. majorInks derives a MajorInks
 * set from a SuitScheme. goldFill and silverFill turn those inks into sheen gradients sized to a
 * shape's bounding box, which gold, silver and solid use to fill and outline a path. goldLine,
 * glow, rays and waves paint directly, while lemniscate and heartPath only return paths for
 * callers to paint. goldLine, glow and waves set the painter's pen and brush and leave them
 * changed when they return.
 */
#include "MajorKit.h"

#include "Drawing.h"

#include <cmath>
#include <numbers>

namespace deckgen {

MajorInks majorInks(const SuitScheme& s) {
    MajorInks k;
    // gold takes the suit's emblem inks and silver its second inks, and the two accents become
    // crimson and sky, so every Major colour except leaf follows the scheme passed in.
    k.gold = s.emblem;
    k.silver = s.second;
    k.night = s.panelBottom;
    k.sky = s.second.accent;
    k.crimson = s.emblem.accent;
    k.leaf = QColor(0x8f, 0xa8, 0x4a);
    return k;
}

QLinearGradient goldFill(const MajorInks& k, const QRectF& bounds) {
    return sheen(bounds, k.gold.light, k.gold.mid, k.gold.dark);
}

QLinearGradient silverFill(const MajorInks& k, const QRectF& bounds) {
    return sheen(bounds, k.silver.light, k.silver.mid, k.silver.dark);
}

void gold(QPainter& p, const QPainterPath& path, const MajorInks& k, qreal line) {
    // A negative line, the header default of -1, falls back to k.line, which defaults to 2.2; the
    // same rule applies in silver and solid.
    fillStroke(p, path, goldFill(k, path.boundingRect()), k.gold.outline, line < 0 ? k.line : line);
}

void silver(QPainter& p, const QPainterPath& path, const MajorInks& k, qreal line) {
    fillStroke(p, path, silverFill(k, path.boundingRect()), k.silver.outline,
               line < 0 ? k.line : line);
}

void solid(QPainter& p, const QPainterPath& path, const QColor& fill, const MajorInks& k,
           qreal line) {
    // Only the fill is caller-chosen; the outline is always the gold outline ink.
    fillStroke(p, path, fill, k.gold.outline, line < 0 ? k.line : line);
}

// Three strokes share the same path, each drawn over the last: a dark edge 2.5 wider, then the
// mid-gold core, then a thin light highlight. For width 6 the pens are 8.5, 6 and 1.8; below 5 the
// highlight is skipped as too thin to read.
void goldLine(QPainter& p, const QPainterPath& path, const MajorInks& k, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(k.gold.outline, width + 2.5));
    p.drawPath(path);
    p.setPen(roundPen(k.gold.mid, width));
    p.drawPath(path);
    if (width >= 5) {
        p.setPen(roundPen(k.gold.light, width * 0.3));
        p.drawPath(path);
    }
}

void glow(QPainter& p, QPointF c, qreal r, const QColor& colour, int alpha) {
    // Colour runs from the given alpha at the centre to fully transparent at radius r, so the disc
    // fades out at its own edge.
    QRadialGradient g(c, r);
    QColor inner = colour;
    inner.setAlpha(alpha);
    QColor outer = colour;
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void rays(QPainter& p, QPointF c, qreal r0, qreal r1, int count, const MajorInks& k,
          qreal rotationDeg) {
    // Rays are spaced 360/count degrees apart, starting at rotationDeg. A count of 0 draws
    // nothing. With an odd count the last ray and the first are both even-indexed, so two long
    // rays stand side by side.
    for (int i = 0; i < count; ++i) {
        const qreal a = rotationDeg + 360.0 * i / count;
        // Odd rays stop 60% of the way out, so for r0 = 40 and r1 = 100 they reach 76.
        const qreal r = (i % 2 == 0) ? r1 : r0 + (r1 - r0) * 0.6;
        // Each ray's base covers 55% of its angular slot; for 12 rays the slot is 30°, half is
        // 8.25° and the base spans 16.5°.
        const qreal half = 180.0 / count * 0.55;
        QPainterPath ray;
        ray.moveTo(polar(c, r0, a - half));
        ray.lineTo(polar(c, r, a));
        ray.lineTo(polar(c, r0, a + half));
        ray.closeSubpath();
        gold(p, ray, k, 1.4);
    }
}

QPainterPath lemniscate(QPointF c, qreal halfWidth, qreal halfHeight) {
    QPolygonF points;
    constexpr int steps = 96;
    // The loop runs to i == steps, so the 97th point repeats the first.
    for (int i = 0; i <= steps; ++i) {
        const qreal t = 2 * std::numbers::pi * i / steps;
        // Bernoulli's lemniscate, scaled separately in x and y. x reaches halfWidth at t = 0, but
        // the y term peaks at about 0.71 × halfHeight, so the lobes are shorter than the name
        // suggests. Both lobes cross at c, at t = π/2.
        const qreal d = 1 + std::sin(t) * std::sin(t);
        points << QPointF(c.x() + halfWidth * std::cos(t) / d,
                          c.y() + halfHeight * 2 * std::sin(t) * std::cos(t) / d);
    }
    return polylinePath(points, true);
}

QPainterPath heartPath(QPointF c, qreal width, qreal height) {
    const qreal w = width / 2;
    const qreal top = c.y() - height * 0.5;
    const qreal bottom = c.y() + height * 0.5;
    QPainterPath path;
    // Starts at the notch, 0.22 of the height below the top, then draws the right lobe, the right
    // side down to the tip, and mirrors both on the left. The side control points at 1.1 × w let
    // the lobes bulge slightly past width / 2.
    path.moveTo(c.x(), top + height * 0.22);
    path.cubicTo(c.x() + w * 0.2, top - height * 0.08, c.x() + w * 1.1, top - height * 0.02,
                 c.x() + w, top + height * 0.32);
    path.cubicTo(c.x() + w * 0.92, top + height * 0.6, c.x() + w * 0.3, bottom - height * 0.14,
                 c.x(), bottom);
    path.cubicTo(c.x() - w * 0.3, bottom - height * 0.14, c.x() - w * 0.92, top + height * 0.6,
                 c.x() - w, top + height * 0.32);
    path.cubicTo(c.x() - w * 1.1, top - height * 0.02, c.x() - w * 0.2, top - height * 0.08, c.x(),
                 top + height * 0.22);
    path.closeSubpath();
    return path;
}

void waves(QPainter& p, const QRectF& band, int rows, const MajorInks& k) {
    // No brush is set, so the open wave paths are stroked only.
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < rows; ++r) {
        // Rows are centred in equal slices of the band, so with 3 rows they sit at 1/6, 1/2 and
        // 5/6 of its height.
        const qreal y = band.top() + band.height() * (r + 0.5) / rows;
        // Lower rows grow: row 0 has amplitude 3 and wavelength 26, row 2 has 4.6 and 38.
        const qreal amplitude = 3 + r * 0.8;
        const qreal length = 26 + r * 6;
        QPainterPath wave;
        wave.moveTo(band.left(), y);
        // Each pass adds one full wavelength as two half-waves, and the loop runs while x is left
        // of the band's right edge, so the last wave can overrun it by up to one wavelength.
        for (qreal x = band.left(); x < band.right(); x += length) {
            wave.quadTo(x + length * 0.25, y - amplitude, x + length * 0.5, y);
            wave.quadTo(x + length * 0.75, y + amplitude, x + length, y);
        }
        // Even rows use sky and odd rows the light silver, with opacity and pen width rising row
        // by row.
        QColor c = r % 2 == 0 ? k.sky : k.silver.light;
        c.setAlpha(110 + r * 25);
        p.setPen(roundPen(c, 2 + r * 0.3));
        p.drawPath(wave);
    }
}

} // namespace deckgen
