#include "SuitEmblems.h"

#include "Drawing.h"

#include <array>

namespace deckgen {

namespace {

// Each emblem is designed in a box of its natural size centred on the origin, 100 units high.
constexpr std::array<QSizeF, 4> kNatural{QSizeF(50, 100), QSizeF(72, 100), QSizeF(38, 100),
                                         QSizeF(86, 86)};

QLinearGradient across(qreal left, qreal right, const Inks& ink) {
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0, ink.light);
    g.setColorAt(0.45, ink.mid);
    g.setColorAt(1, ink.dark);
    return g;
}

void drawWand(QPainter& p, const Inks& wood, const Inks& band, EmblemDetail detail, qreal line) {
    const bool full = detail == EmblemDetail::Full;
    // Young leaves sprouting from the cut top, drawn first so the staff covers their stems.
    const QColor leaf = wood.accent;
    const QColor leafLine = wood.accent.darker(220);
    fillStroke(p, leafPath(QPointF(-1, -38), 17, 5.5, -120), leaf, leafLine, line * 0.7);
    fillStroke(p, leafPath(QPointF(1, -38), 17, 5.5, -60), leaf, leafLine, line * 0.7);
    fillStroke(p, leafPath(QPointF(0, -38), 14, 5, -90), leaf.lighter(115), leafLine, line * 0.7);
    if (full) {
        fillStroke(p, leafPath(QPointF(-6, -6), 20, 6, -155), leaf, leafLine, line * 0.7);
        fillStroke(p, leafPath(QPointF(6, 18), 18, 5.5, -25), leaf, leafLine, line * 0.7);
    }
    // The staff, a little irregular like a cut branch.
    QPainterPath staff;
    staff.moveTo(-6.5, -38);
    staff.cubicTo(-7.5, -15, -6, 5, -8, 20);
    staff.cubicTo(-9, 32, -8.5, 42, -7.5, 48);
    staff.quadTo(0, 52, 7.5, 48);
    staff.cubicTo(8.5, 40, 8, 28, 7.5, 16);
    staff.cubicTo(7, 0, 8, -20, 6.5, -38);
    staff.closeSubpath();
    fillStroke(p, staff, across(-8, 8, wood), wood.outline, line);
    // Cut face at the top.
    fillStroke(p, ellipsePath(QPointF(0, -38), 6.5, 2.6), wood.light, wood.outline, line * 0.8);
    if (full) {
        p.setPen(roundPen(wood.dark, line * 0.55));
        p.drawLine(QPointF(-2.5, -30), QPointF(-3, -16));
        p.drawLine(QPointF(2.5, -12), QPointF(3, 0));
        p.drawLine(QPointF(-2, 30), QPointF(-2.5, 42));
        p.drawLine(QPointF(3, 36), QPointF(3.2, 44));
    }
    // A bound grip in the colour of the suit.
    QPainterPath grip;
    grip.addRect(QRectF(-8.6, 4, 17.2, 10));
    fillStroke(p, grip, across(-8.6, 8.6, band), band.outline, line * 0.8);
    if (full) {
        p.setPen(roundPen(band.outline, line * 0.5));
        p.drawLine(QPointF(-8.6, 9), QPointF(8.6, 9));
    }
}

void drawCup(QPainter& p, const Inks& glass, const Inks& gold, EmblemDetail detail, qreal line) {
    // Foot and stem.
    QPainterPath foot;
    foot.moveTo(-22, 46);
    foot.quadTo(-20, 36, -6, 32);
    foot.lineTo(-3.5, 4);
    foot.lineTo(3.5, 4);
    foot.lineTo(6, 32);
    foot.quadTo(20, 36, 22, 46);
    foot.quadTo(0, 51, -22, 46);
    fillStroke(p, foot, across(-22, 22, gold), gold.outline, line);
    fillStroke(p, ellipsePath(QPointF(0, 17), 8, 4.5), across(-8, 8, gold), gold.outline, line);
    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(-34, -38);
    bowl.cubicTo(-34, -10, -18, 5, 0, 5);
    bowl.cubicTo(18, 5, 34, -10, 34, -38);
    bowl.quadTo(0, -30, -34, -38);
    fillStroke(p, bowl, across(-34, 34, glass), glass.outline, line);
    // Rim: the opening seen from slightly above.
    fillStroke(p, ellipsePath(QPointF(0, -38), 34, 7.5), glass.dark, glass.outline, line);
    if (detail == EmblemDetail::Full) {
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(gold.mid, line * 1.4));
        QPainterPath band;
        band.moveTo(-31, -22);
        band.quadTo(0, -14, 31, -22);
        p.drawPath(band);
        for (int i = -2; i <= 2; ++i)
            fillStroke(p, circlePath(QPointF(i * 12, -19.5 + (i * i) * 0.4), 2.6), gold.accent,
                       gold.outline, line * 0.5);
        p.setPen(roundPen(glass.accent, line * 1.2));
        QPainterPath shine;
        shine.moveTo(-25, -28);
        shine.quadTo(-23, -10, -12, -4);
        p.drawPath(shine);
    }
}

void drawSword(QPainter& p, const Inks& steel, const Inks& hilt, EmblemDetail detail, qreal line) {
    QPainterPath blade;
    blade.moveTo(0, -50);
    blade.lineTo(6, -39);
    blade.lineTo(5.5, 21);
    blade.lineTo(-5.5, 21);
    blade.lineTo(-6, -39);
    blade.closeSubpath();
    fillStroke(p, blade, across(-6, 6, steel), steel.outline, line);
    if (detail == EmblemDetail::Full) {
        p.setPen(roundPen(steel.dark, line * 0.6));
        p.drawLine(QPointF(0, -40), QPointF(0, 17));
    }
    QPainterPath guard;
    guard.moveTo(-19, 19);
    guard.quadTo(-10, 22, 0, 21);
    guard.quadTo(10, 22, 19, 19);
    guard.quadTo(21, 24, 18, 27);
    guard.quadTo(9, 26, 0, 27);
    guard.quadTo(-9, 26, -18, 27);
    guard.quadTo(-21, 24, -19, 19);
    fillStroke(p, guard, verticalGradient(QRectF(-19, 19, 38, 8), hilt.light, hilt.dark),
               hilt.outline, line);
    fillStroke(p, rectPath(QRectF(-3.5, 27, 7, 16), 2), across(-3.5, 3.5, hilt), hilt.outline,
               line);
    if (detail == EmblemDetail::Full) {
        p.setPen(roundPen(hilt.dark, line * 0.5));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(-3, 31 + i * 4.5), QPointF(3, 29.5 + i * 4.5));
    }
    fillStroke(p, circlePath(QPointF(0, 46.5), 5), across(-5, 5, hilt), hilt.outline, line);
    if (detail == EmblemDetail::Full)
        fillStroke(p, circlePath(QPointF(0, 23.5), 2.2), hilt.accent, hilt.outline, line * 0.5);
}

void drawPentacle(QPainter& p, const Inks& gold, const Inks& green, EmblemDetail detail,
                  qreal line) {
    fillStroke(p, circlePath(QPointF(0, 0), 42), across(-42, 42, gold), gold.outline, line);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(gold.dark, line * 0.8));
    p.drawEllipse(QPointF(0, 0), 35, 35);
    fillStroke(p, starShape(QPointF(0, 0), 5, 33, 12.6), across(-30, 30, green), green.outline,
               line * 0.8);
    if (detail == EmblemDetail::Full) {
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(gold.light, line * 0.5));
        p.drawPath(starPolygon(QPointF(0, 0), 5, 2, 33));
        for (int i = 0; i < 10; ++i)
            fillStroke(p, circlePath(polar(QPointF(0, 0), 38.5, -72 + 36 * i), 1.6), gold.dark,
                       gold.dark, 0);
    }
}

} // namespace

qreal suitEmblemAspect(int suit) {
    const QSizeF n = kNatural[static_cast<std::size_t>(suit & 3)];
    return n.width() / n.height();
}

void drawSuitEmblem(QPainter& p, int suit, const QRectF& box, const Inks& main, const Inks& second,
                    EmblemDetail detail) {
    const QSizeF n = kNatural[static_cast<std::size_t>(suit & 3)];
    const qreal scale = qMin(box.width() / n.width(), box.height() / n.height());
    // Outlines stay about 1.6 pixels wide whatever the size, thicker for small emblems.
    const qreal pixels = detail == EmblemDetail::Simple ? 1.4 : 1.7;
    const qreal line = qMax(pixels / scale, 0.8);
    p.save();
    p.translate(box.center());
    p.scale(scale, scale);
    switch (suit & 3) {
    case 0:
        drawWand(p, main, second, detail, line);
        break;
    case 1:
        drawCup(p, main, second, detail, line);
        break;
    case 2:
        drawSword(p, main, second, detail, line);
        break;
    default:
        drawPentacle(p, main, second, detail, line);
        break;
    }
    p.restore();
}

} // namespace deckgen
