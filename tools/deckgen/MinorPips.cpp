/*
 * Paints the picture area of a numbered minor card. drawPipCard sends rank 1 to drawAce, which
 * paints a sunburst, a ringed medallion and one large suit emblem. Every other rank gets
 * drawWatermark first, so it sits behind the pips. The pips are then sized by pipBox and placed by
 * mapping pipPositions' unit coordinates onto the rectangle spanned by kLeft, kRight, kTop and
 * kBottom.
 */
#include "MinorPips.h"

#include "Drawing.h"
#include "PipLayout.h"
#include "SuitEmblems.h"

namespace deckgen {

namespace {

// The pip field: centres of the outer columns and of the top and bottom rows.
constexpr qreal kLeft = 136, kRight = 264, kTop = 128, kBottom = 530;

// Slender emblems (wands, swords) may stand taller than round ones without touching.
QSizeF pipBox(int rank, bool slender) {
    // Boxes shrink as the rank rises and more pips must fit: for example, a round emblem's box
    // goes from 96×124 at rank 3 to 66×96 at ranks 9 and above.
    if (rank <= 3) return slender ? QSizeF(96, 150) : QSizeF(96, 124);
    if (rank <= 6) return slender ? QSizeF(80, 140) : QSizeF(80, 112);
    if (rank <= 8) return slender ? QSizeF(74, 124) : QSizeF(74, 104);
    return slender ? QSizeF(66, 118) : QSizeF(66, 96);
}

void drawAce(QPainter& p, const CardId& card, const SuitScheme& s) {
    const QPointF c(200, 338);
    // A sunburst of fine rays behind a ringed medallion.
    p.save();
    // Gives 48 rays at 7.5° steps, each with a base on radius 108 spanning ±2.2°. Even rays reach
    // 176 in panelLine at alpha 150, and odd ones reach 150 in trim at alpha 200.
    for (int i = 0; i < 48; ++i) {
        const qreal a = i * 7.5;
        const qreal r = (i % 2 == 0) ? 176 : 150;
        QPainterPath ray;
        ray.moveTo(polar(c, 108, a - 2.2));
        ray.lineTo(polar(c, r, a));
        ray.lineTo(polar(c, 108, a + 2.2));
        ray.closeSubpath();
        QColor col = (i % 2 == 0) ? s.panelLine : s.trim;
        col.setAlpha(i % 2 == 0 ? 150 : 200);
        fillStroke(p, ray, col, col, 0);
    }
    p.restore();
    // The gradient radius, 120, is a little larger than the disc, 116, so the disc edge stops just
    // short of the panelBottom stop.
    QRadialGradient disc(c, 120);
    disc.setColorAt(0, QColor(255, 255, 255, 230));
    disc.setColorAt(0.8, s.panelTop);
    disc.setColorAt(1, s.panelBottom);
    fillStroke(p, circlePath(c, 116), disc, s.trim, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.panelLine, 1.2));
    p.drawEllipse(c, 108, 108);
    // Gives 24 dots at 15° steps on radius 112, between the inner ring at 108 and the rim at 116.
    for (int i = 0; i < 24; ++i)
        fillStroke(p, circlePath(polar(c, 112, i * 15), 1.8), s.trim, s.trim, 0);
    const qreal aspect = suitEmblemAspect(card.suit);
    // Wide emblems get a smaller height so their width stays inside the medallion: aspect 1 gives
    // a 190×190 box, while aspect 0.4 gives 108×270.
    const qreal h = aspect > 0.8 ? 190 : 270;
    const QRectF box(c.x() - h * aspect / 2, c.y() - h / 2, h * aspect, h);
    drawSuitEmblem(p, card.suit, box, s.emblem, s.second);
}

// A faint lozenge of fine lines behind the pips, in the colour of the suit.
void drawWatermark(QPainter& p, const SuitScheme& s) {
    // Centred on the pip field, at (200, 329).
    const QPointF c(200, (kTop + kBottom) / 2);
    QColor line = s.panelLine;
    line.setAlpha(60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 1.2));
    for (int i = 0; i < 3; ++i) {
        // Gives three nested lozenges, 96×236, 74×186 and 52×136 in half-extent. Each quadratic
        // control point lies a quarter of the way out from the centre, so the sides curve inward.
        const qreal rx = 96 - i * 22, ry = 236 - i * 50;
        QPainterPath lozenge;
        lozenge.moveTo(c + QPointF(0, -ry));
        lozenge.quadTo(c + QPointF(rx * 0.25, -ry * 0.25), c + QPointF(rx, 0));
        lozenge.quadTo(c + QPointF(rx * 0.25, ry * 0.25), c + QPointF(0, ry));
        lozenge.quadTo(c + QPointF(-rx * 0.25, ry * 0.25), c + QPointF(-rx, 0));
        lozenge.quadTo(c + QPointF(-rx * 0.25, -ry * 0.25), c + QPointF(0, -ry));
        p.drawPath(lozenge);
    }
    QColor fill = s.panelLine;
    fill.setAlpha(45);
    fillStroke(p, starShape(c, 8, 40, 12), fill, line, 1);
}

} // namespace

void drawPipCard(QPainter& p, const CardId& card, const SuitScheme& s) {
    if (card.rank == 1) {
        drawAce(p, card, s);
        return;
    }
    drawWatermark(p, s);
    const qreal aspect = suitEmblemAspect(card.suit);
    // Emblems narrower than 0.6 count as slender and get the taller boxes.
    const QSizeF box = pipBox(card.rank, aspect < 0.6);
    // Keep the emblem's own proportions inside the pip box.
    QSizeF size(box.height() * aspect, box.height());
    // Fills the box height at the emblem's own aspect, then clamps to the box width if that is too
    // wide. At rank 5, aspect 0.4 gives 56×140 in an 80×140 box, while aspect 1 first gives
    // 112×112 and is clamped to 80×80.
    if (size.width() > box.width()) size = QSizeF(box.width(), box.width() / aspect);
    for (const QPointF& unit : pipPositions(card.rank)) {
        // Unit 0 maps to kLeft or kTop and 1 to kRight or kBottom, so (0.5, 0.5) lands at (200,
        // 329).
        const QPointF centre(kLeft + unit.x() * (kRight - kLeft),
                             kTop + unit.y() * (kBottom - kTop));
        drawSuitEmblem(p, card.suit,
                       QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                              size.width(), size.height()),
                       s.emblem, s.second);
    }
}

} // namespace deckgen
