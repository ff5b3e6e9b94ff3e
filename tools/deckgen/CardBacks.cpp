#include "CardBacks.h"

#include "Drawing.h"

#include <QPainter>

namespace deckgen {

namespace {

const QColor kGround("#2b1d07");
const QColor kGroundLight("#563c10");
const QColor kEdge("#120b02");
const QColor kGold("#d2a544");
const QColor kGoldLight("#f6dc8e");
const QColor kGoldDark("#8a6420");

// Makes the lower half the upper half turned by 180 degrees, so the back reads the same
// either way up, pixel for pixel.
void makeTurnSymmetric(QImage& image) {
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < (h + 1) / 2; ++y) {
        const int ty = h - 1 - y;
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* turned = reinterpret_cast<QRgb*>(image.scanLine(ty));
        // On a middle row only the left half is copied onto the right.
        const int xEnd = ty == y ? w / 2 : w;
        for (int x = 0; x < xEnd; ++x)
            turned[w - 1 - x] = row[x];
    }
}

void drawLattice(QPainter& p, const QRectF& field, qreal step, qreal width) {
    p.save();
    p.setClipRect(field);
    QColor line = kGold;
    line.setAlpha(70);
    p.setPen(QPen(line, width));
    const QPointF c = field.center();
    const qreal span = field.width() + field.height();
    for (qreal d = -span; d <= span; d += step) {
        p.drawLine(c + QPointF(d - span, -span), c + QPointF(d + span, span));
        p.drawLine(c + QPointF(d + span, -span), c + QPointF(d - span, span));
    }
    // Small dots where the lines cross.
    p.setPen(Qt::NoPen);
    QColor dot = kGold;
    dot.setAlpha(110);
    p.setBrush(dot);
    for (qreal dy = -span; dy <= span; dy += step / 2) {
        for (qreal dx = -span; dx <= span; dx += step) {
            const qreal shift = (static_cast<int>((dy + span) / (step / 2) + 0.5) % 2) * step / 2;
            const QPointF at = c + QPointF(dx + shift, dy);
            if (field.contains(at)) p.drawEllipse(at, width * 1.2, width * 1.2);
        }
    }
    p.restore();
}

void drawMedallion(QPainter& p, QPointF c, qreal r, bool fine) {
    QRadialGradient halo(c, r * 1.9);
    halo.setColorAt(0, QColor(0xf6, 0xdc, 0x8e, 90));
    halo.setColorAt(1, QColor(0xf6, 0xdc, 0x8e, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 1.9, r * 1.9);
    fillStroke(p, circlePath(c, r), kGround, kGold, fine ? 1.4 : 1.0);
    if (fine) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGoldDark, 0.8));
        p.drawEllipse(c, r * 0.86, r * 0.86);
        for (int i = 0; i < 16; ++i)
            fillStroke(p, circlePath(polar(c, r * 0.93, i * 22.5), r * 0.035 + 0.4), kGold, kGold,
                       0);
    }
    fillStroke(p, starShape(c, 8, r * 0.8, r * 0.34, -90),
               sheen(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), kGoldLight, kGold, kGoldDark),
               kGoldDark, fine ? 0.8 : 0.6);
    fillStroke(p, starShape(c, 8, r * 0.46, r * 0.2, -90 + 22.5), kGoldDark, kGoldDark, 0);
    fillStroke(p, circlePath(c, r * 0.14), kGoldLight, kGoldDark, fine ? 0.6 : 0);
}

// A lily-like ornament pointing away from the centre; drawn in the top half only, the
// lower one comes from the half turn.
void drawFleuron(QPainter& p, QPointF base, qreal size) {
    const QLinearGradient g = sheen(QRectF(base.x() - size, base.y() - size, 2 * size, 2 * size),
                                    kGoldLight, kGold, kGoldDark);
    fillStroke(p, leafPath(base, size, size * 0.28, -90), g, kGoldDark, 0.6);
    fillStroke(p, leafPath(base, size * 0.75, size * 0.22, -140), g, kGoldDark, 0.6);
    fillStroke(p, leafPath(base, size * 0.75, size * 0.22, -40), g, kGoldDark, 0.6);
    fillStroke(p, circlePath(base, size * 0.14), kGoldLight, kGoldDark, 0.5);
}

void drawCornerFan(QPainter& p, QPointF corner, qreal r, qreal towardsDeg) {
    for (int i = -1; i <= 1; ++i)
        fillStroke(p, leafPath(corner, r, r * 0.22, towardsDeg + i * 32), kGold, kGoldDark, 0.5);
}

} // namespace

QImage renderCardBack(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kEdge);
    const bool fine = width >= 100;
    const qreal u = width / 115.0;
    const QRectF all(0, 0, width, height);
    const QPointF c = all.center();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF body = all.adjusted(1.5 * u, 1.5 * u, -1.5 * u, -1.5 * u);
    QRadialGradient ground(c, height * 0.62);
    ground.setColorAt(0, kGroundLight);
    ground.setColorAt(1, kGround);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 4 * u, 4 * u);
    p.fillPath(bodyPath, ground);

    const qreal inset1 = fine ? 5 : 3.5 * u;
    const QRectF outerLine = all.adjusted(inset1, inset1, -inset1, -inset1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, fine ? 1.6 : 1.0));
    p.drawRoundedRect(outerLine, 3 * u, 3 * u);
    const qreal inset2 = fine ? 9 : 6.5 * u;
    const QRectF field = all.adjusted(inset2, inset2, -inset2, -inset2);
    if (fine) {
        p.setPen(QPen(kGoldDark, 0.8));
        p.drawRect(field);
    }
    drawLattice(p, field, fine ? 14 : 11, fine ? 0.8 : 0.7);

    // An oval frame round the centre.
    const qreal rx = width * 0.36, ry = height * 0.36;
    QPainterPath oval = ellipsePath(c, rx, ry);
    QRadialGradient inside(c, ry);
    inside.setColorAt(0, QColor(0x5e, 0x43, 0x14));
    inside.setColorAt(1, QColor(0x2b, 0x1d, 0x07));
    fillStroke(p, oval, inside, kGold, fine ? 1.6 : 1.0);
    if (fine) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGoldDark, 0.8));
        p.drawEllipse(c, rx - 3, ry - 3);
        for (int i = 0; i < 24; ++i) {
            const qreal a = i * 15.0;
            const QPointF at = polar(QPointF(0, 0), 1, a);
            fillStroke(p, circlePath(c + QPointF(at.x() * (rx + 3.5), at.y() * (ry + 3.5)), 1.1),
                       kGoldLight, kGoldLight, 0);
        }
    }
    drawMedallion(p, c, width * 0.22, fine);
    if (fine) {
        drawFleuron(p, c - QPointF(0, ry * 0.52), 18);
        drawFleuron(p, c + QPointF(0, -ry - 4), 12);
        for (const qreal side : {-1.0, 1.0})
            fillStroke(p, regularPolygon(c + QPointF(side * rx * 0.55, -ry * 0.62), 4, 3.2, 0),
                       kGold, kGoldDark, 0.5);
        drawCornerFan(p, outerLine.topLeft() + QPointF(2, 2), 13, 45);
        drawCornerFan(p, outerLine.topRight() + QPointF(-2, 2), 13, 135);
    } else {
        fillStroke(p, leafPath(c - QPointF(0, ry * 0.5), ry * 0.32, ry * 0.08, -90), kGold,
                   kGoldDark, 0.4);
        drawCornerFan(p, outerLine.topLeft() + QPointF(1, 1), 7, 45);
        drawCornerFan(p, outerLine.topRight() + QPointF(-1, 1), 7, 135);
    }
    p.end();
    makeTurnSymmetric(image);
    return image;
}

} // namespace deckgen
