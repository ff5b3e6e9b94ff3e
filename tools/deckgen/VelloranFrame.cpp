/*
 * Draws the shared parts of a Velloran card in fixed 400 by 680 card coordinates, placed by the
 * rectangles of the velloran namespace and coloured from one SuitScheme. renderVelloranCard calls
 * drawVelloranBase first, since it covers the whole card. A Major card then gets the night window,
 * its emblem clipped to majorWindowPath, the window edge and the numeral cartouche; a minor card
 * gets its corner indices. The title banner comes last, over everything.
 */
#include "VelloranFrame.h"

#include "Drawing.h"
#include "Fonts.h"
#include "SuitEmblems.h"

#include <QFontMetricsF>

namespace deckgen {

using namespace velloran;

namespace {

// A small four-petalled rosette used at the corners of the field.
void drawCornerRosette(QPainter& p, QPointF c, qreal r, const SuitScheme& s) {
    for (int i = 0; i < 4; ++i)
        fillStroke(p, leafPath(c, r, r * 0.32, 45 + 90 * i), s.trim, s.frameDeep, 0.8);
    fillStroke(p, circlePath(c, r * 0.22), s.trimLight, s.frameDeep, 0.8);
}

// Closed outline of a round-topped arch. Straight sides rise from the bottom to archHeight below
// the top, and arcTo, starting at 180 degrees and sweeping -180, runs over the top along a
// half-ellipse as wide as r and archHeight tall. For kWindow with 100, the sides stop at y 206 and
// the curve peaks at y 106.
QPainterPath archPath(const QRectF& r, qreal archHeight) {
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + archHeight);
    path.arcTo(QRectF(r.left(), r.top(), r.width(), archHeight * 2), 180, -180);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

} // namespace

void drawVelloranBase(QPainter& p, const SuitScheme& s, bool darkField) {
    const QRectF card(0, 0, kWidth, kHeight);
    p.fillRect(card, s.frame);
    // A soft bevel on the band: lighter at the top left, deeper at the bottom right.
    QLinearGradient bevel(card.topLeft(), card.bottomRight());
    // White at alpha 28 fades to clear at the card's middle and then to black at alpha 60, so the
    // frame keeps its own colour along a line through the centre.
    bevel.setColorAt(0, QColor(255, 255, 255, 28));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 0));
    bevel.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(card, bevel);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.frameDeep, 4));
    p.drawRect(card.adjusted(2, 2, -2, -2));
    p.setPen(QPen(s.trim, 2));
    p.drawRoundedRect(card.adjusted(9, 9, -9, -9), 8, 8);

    QPainterPath field;
    field.addRoundedRect(kPanel, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(kPanel, s.panelTop, s.panelBottom));
    p.drawPath(field);
    // Major cards pass true and keep only their gradient. A pale field gets a white glow centred
    // on x 200, the card's middle, fading over radius 260; it is drawn with the same rounded path,
    // so it stays inside the field's corners.
    if (!darkField) {
        // Gentle light in the middle of a pale field.
        QRadialGradient glow(QPointF(200, 330), 260);
        glow.setColorAt(0, QColor(255, 255, 255, 120));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawPath(field);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.trim, 2.5));
    p.drawPath(field);
    p.setPen(QPen(s.panelLine, 1));
    p.drawRoundedRect(kPanel.adjusted(8, 8, -8, -8), 6, 6);

    const QRectF inner = kPanel.adjusted(8, 8, -8, -8);
    drawCornerRosette(p, inner.topLeft(), 9, s);
    drawCornerRosette(p, inner.topRight(), 9, s);
    drawCornerRosette(p, inner.bottomLeft(), 9, s);
    drawCornerRosette(p, inner.bottomRight(), 9, s);
}

QPainterPath majorWindowPath() {
    return archPath(kWindow, 100);
}

void drawMajorWindow(QPainter& p, const SuitScheme& s, int number) {
    const QPainterPath arch = majorWindowPath();
    QRadialGradient night(QPointF(200, 300), 330);
    night.setColorAt(0, s.panelTop.lighter(135));
    night.setColorAt(0.6, s.panelTop);
    night.setColorAt(1, s.panelBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    p.drawPath(arch);

    p.save();
    p.setClipPath(arch);
    // The seed is the card number plus 101, so the dot layout follows the card's number. Dots are
    // scattered over kWindow's whole bounding rectangle, and the clip drops those falling beside
    // the curved top.
    Sprinkle dots(static_cast<std::uint32_t>(number) + 101u);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(dots.range(kWindow.left(), kWindow.right()),
                         dots.range(kWindow.top(), kWindow.bottom()));
        const qreal r = dots.range(0.5, 1.5);
        QColor c = s.trimLight;
        c.setAlpha(static_cast<int>(dots.range(50, 170)));
        p.setBrush(c);
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

// Drawn after the emblem so the gold lies over it. The stars at x 64 and 336, y 124 fill the
// corners outside the curve. The thin outer arch is 6 pixels larger all round with arch height
// 106, so its sides end at y 206, level with the inner arch's.
void drawMajorWindowEdge(QPainter& p, const SuitScheme& s) {
    // Small stars in the corners above the arch.
    for (const qreal x : {64.0, 336.0}) {
        fillStroke(p, starShape(QPointF(x, 124), 8, 11, 4), s.trim, s.frameDeep, 0.8);
        fillStroke(p, circlePath(QPointF(x, 124), 2.5), s.trimLight, s.trimLight, 0);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.trim, 3));
    p.drawPath(majorWindowPath());
    p.setPen(QPen(s.panelLine, 1));
    p.drawPath(archPath(kWindow.adjusted(-6, -6, 6, 6), 106));
}

void drawNumeralCartouche(QPainter& p, const SuitScheme& s, const QString& numeral) {
    const QFont font = fittedFont(serifFont(52, true), numeral, 220);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(numeral);
    // The box is 36 pixels wider than the numeral but never under 84, and is centred on x 200. A
    // 60-pixel numeral gives w 96: the box spans 152 to 248, the diamonds sit at 140 and 260, and
    // the rules stop at 144 and 256.
    const qreal w = qMax(84.0, textWidth + 36);
    const QRectF box(200 - w / 2, 34, w, 62);
    // Rules reaching out to the frame.
    p.setPen(QPen(s.trim, 1.5));
    const qreal y = box.center().y();
    p.drawLine(QPointF(44, y), QPointF(box.left() - 8, y));
    p.drawLine(QPointF(box.right() + 8, y), QPointF(356, y));
    fillStroke(p, regularPolygon(QPointF(box.left() - 12, y), 4, 5, 0), s.trim, s.trim, 0);
    fillStroke(p, regularPolygon(QPointF(box.right() + 12, y), 4, 5, 0), s.trim, s.trim, 0);
    QPainterPath shape;
    shape.addRoundedRect(box, 14, 14);
    fillStroke(p, shape, verticalGradient(box, s.bannerFill.lighter(130), s.bannerFill), s.trim,
               2.5);
    p.setPen(QPen(s.panelLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(4, 4, -4, -4), 10, 10);
    drawCenteredText(p, box.center(), numeral, font, s.indexInk);
}

void drawTitleBanner(QPainter& p, const SuitScheme& s, const QString& title) {
    const QRectF band = kBanner;
    const QColor shade = s.bannerFill.darker(150);
    // Tails behind the band, with a notch at their ends.
    for (int side = -1; side <= 1; side += 2) {
        const qreal inner = side < 0 ? band.left() + 14 : band.right() - 14;
        const qreal outer = side < 0 ? band.left() - 26 : band.right() + 26;
        QPainterPath tail;
        tail.moveTo(inner, band.top() + 10);
        tail.lineTo(outer, band.top() + 10);
        tail.lineTo(outer + side * -12, band.center().y() + 10);
        tail.lineTo(outer, band.bottom() + 10);
        tail.lineTo(inner, band.bottom() + 10);
        tail.closeSubpath();
        fillStroke(p, tail, shade, s.trim, 1.5);
        QPainterPath fold;
        const qreal edge = side < 0 ? band.left() : band.right();
        fold.moveTo(edge, band.bottom());
        fold.lineTo(edge + side * -14, band.bottom() + 10);
        fold.lineTo(edge + side * -14, band.bottom());
        fold.closeSubpath();
        fillStroke(p, fold, shade.darker(140), s.trim, 1);
    }
    QPainterPath shape;
    shape.addRect(band);
    fillStroke(p, shape, verticalGradient(band, s.bannerFill.lighter(125), s.bannerFill), s.trim,
               2);
    p.setPen(QPen(s.trim, 0.8));
    p.drawLine(QPointF(band.left() + 6, band.top() + 5), QPointF(band.right() - 6, band.top() + 5));
    p.drawLine(QPointF(band.left() + 6, band.bottom() - 5),
               QPointF(band.right() - 6, band.bottom() - 5));

    QFont font = serifFont(20, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    const QString text = title.toUpper();
    font = fittedFont(font, text, band.width() - 22);
    drawCenteredText(p, band.center() + QPointF(0, 1), text, font, s.bannerText);
}

void drawCornerIndices(QPainter& p, const SuitScheme& s, const CardId& card) {
    const QString rank = rankIndex(card);
    const QFont font = fittedFont(sansFont(54, true), rank, 62);
    // The corners at x 58 and 342 mirror each other about x 200. Each puts the rank at y 70 and
    // the suit emblem in a 40 by 46 box below it, in the Simple detail meant for small sizes.
    for (const qreal x : {58.0, 342.0}) {
        drawHaloText(p, QPointF(x, 70), rank, font, s.indexInk, s.panelTop, 4);
        const QRectF box(x - 20, 102, 40, 46);
        drawSuitEmblem(p, card.suit, box, s.emblem, s.second, EmblemDetail::Simple);
    }
}

} // namespace deckgen
