/*
 * Draws a court card's crest in one fixed coordinate space that is symmetrical about x = 200: an
 * arched niche, then side ornaments that depend on rank, then a gold-rimmed shield bearing the
 * suit emblem, then headgear above it. drawCourtFigure fixes that order, so each later layer
 * covers the earlier ones. Every part takes its colours from a CourtInks built once from the
 * suit's scheme. Helpers that move the origin wrap their work in save/restore, so each one starts
 * from the same painter transform.
 */
#include "CourtFigures.h"

#include "Drawing.h"
#include "SuitEmblems.h"

#include <cmath>

namespace deckgen {

namespace {

// Centres of the two parts of a court crest: the headgear above, the shield below.
const QPointF kHead(200, 222);
const QPointF kShield(200, 430);

// The ink set shared by all parts of one crest: a metal gold, a cloth in the suit's colours, an
// outline colour and an ivory for pale fills.
struct CourtInks {
    Inks gold;
    Inks cloth;
    QColor line;
    QColor ivory;
};

CourtInks courtInks(const SuitScheme& s) {
    CourtInks c;
    // The gold comes from the scheme for -1, not from s, so the gold is the same on every suit's
    // crest.
    c.gold = velloranScheme(-1).emblem;
    // The cloth is built from five steps of the suit's frame colour plus the accent of its second
    // scheme.
    c.cloth = {s.frame.lighter(185), s.frame.lighter(135), s.frame, s.frameDeep, s.second.accent};
    c.line = s.frameDeep;
    c.ivory = QColor(0xfb, 0xf6, 0xea);
    return c;
}

// A diagonal three-stop gradient, top-left to bottom-right, with the mid stop at 45%. This gives
// the metal and cloth their shine.
QLinearGradient across(const QRectF& r, const Inks& ink) {
    QLinearGradient g(QPointF(r.left(), r.top()), QPointF(r.right(), r.bottom()));
    g.setColorAt(0, ink.light);
    g.setColorAt(0.45, ink.mid);
    g.setColorAt(1, ink.dark);
    return g;
}

// The niche behind every court crest.
void drawNiche(QPainter& p, const SuitScheme& s) {
    // The niche is centred on x = 200 (74 + 252/2).
    const QRectF r(74, 96, 252, 490);
    QPainterPath arch;
    arch.moveTo(r.left(), r.bottom());
    arch.lineTo(r.left(), r.top() + 110);
    // The arch starts at the left end of the ellipse at mid-height, y = top + 110, which is
    // exactly where the side line ended. So arcTo adds no joining segment, and the -180 sweep runs
    // over the top to the right side.
    arch.arcTo(QRectF(r.left(), r.top(), r.width(), 220), 180, -180);
    arch.lineTo(r.right(), r.bottom());
    arch.closeSubpath();
    QRadialGradient g(QPointF(200, 300), 300);
    g.setColorAt(0, QColor(255, 255, 255, 150));
    QColor edge = s.panelLine;
    edge.setAlpha(60);
    g.setColorAt(1, edge);
    fillStroke(p, arch, g, s.panelLine, 1.5);
}

void drawPearl(QPainter& p, QPointF c, qreal r, const CourtInks& k) {
    // The highlight centre sits up and to the left of the pearl, so light seems to fall from the
    // top left. The radius of 1.4r makes the grey stop fall outside the disc.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xc9, 0xc2, 0xb4));
    fillStroke(p, circlePath(c, r), g, k.gold.outline, 1.2);
}

void drawJewel(QPainter& p, QPointF c, qreal r, const QColor& colour, const CourtInks& k) {
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(130));
    fillStroke(p, circlePath(c, r), g, k.gold.outline, 1.2);
}

// Width of a feather's vane along its length: bare at the quill, full near the middle,
// tapering to the tip.
qreal vaneProfile(qreal t) {
    // The first 12% is the bare quill. The sine over the remaining 0.88 peaks at t = 0.56 with a
    // value of 1, and the power of 0.6 widens the shoulders of that curve.
    if (t < 0.12) return 0;
    return std::pow(std::sin(3.14159265 * (t - 0.12) / 0.88), 0.6);
}

// A feather drawn along a quadratic curve from its quill to its tip.
void drawFeather(QPainter& p, QPointF quill, QPointF control, QPointF tip, qreal width,
                 const QColor& fill, const QColor& line) {
    // A point on the quadratic Bézier curve from quill (t = 0) to tip (t = 1).
    auto at = [&](qreal t) {
        const qreal u = 1 - t;
        return u * u * quill + 2 * u * t * control + t * t * tip;
    };
    auto tangent = [&](qreal t) {
        // This is the derivative of the curve, scaled to unit length so that the offsets below are
        // in pixels.
        const QPointF d = 2 * (1 - t) * (control - quill) + 2 * t * (tip - control);
        const qreal len = std::hypot(d.x(), d.y());
        return QPointF(d.x() / len, d.y() / len);
    };
    constexpr int steps = 24;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = static_cast<qreal>(i) / steps;
        const QPointF c = at(t);
        const QPointF d = tangent(t);
        const QPointF n(-d.y(), d.x());
        // The half-width is 1 at the quill, so the shaft still shows. Example with width 34 at t =
        // 0.56: 1 + 17 × 1 = 18.
        const qreal w = t < 0.12 ? 1.0 : 1.0 + width * 0.5 * vaneProfile(t);
        left << c + n * w;
        // The right edge is prepended, so left + right runs up one side and back down the other as
        // a single outline.
        right.prepend(c - n * w);
    }
    QPainterPath vane;
    vane.addPolygon(left + right);
    vane.closeSubpath();
    fillStroke(p, vane, fill, line, 1.3);
    p.setPen(roundPen(line, 1));
    // Barbs are drawn on every second step from 4 to 22 and angled back toward the quill by half
    // their length. At 0.45 × width they stay inside the vane's half-width of 0.5 × width.
    for (int i = 4; i < steps - 1; i += 2) {
        const qreal t = static_cast<qreal>(i) / steps;
        const QPointF c = at(t);
        const QPointF d = tangent(t);
        const QPointF n(-d.y(), d.x());
        const qreal w = width * 0.45 * vaneProfile(t);
        p.drawLine(c, c + n * w - d * w * 0.5);
        p.drawLine(c, c - n * w - d * w * 0.5);
    }
    QPainterPath spine;
    spine.moveTo(quill);
    spine.quadTo(control, tip);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(line, 1.6));
    // The spine is stroked last so it lies over the vane and the barbs.
    p.drawPath(spine);
}

void drawPageCap(QPainter& p, const CourtInks& k, const SuitScheme& s) {
    p.save();
    // The cap's local origin is 20 below the head centre, and the coordinates below are relative
    // to it.
    p.translate(kHead + QPointF(0, 20));
    // This feather is drawn before the cap so the cap hides its quill end.
    drawFeather(p, QPointF(48, 10), QPointF(120, -80), QPointF(-10, -104), 34, k.ivory,
                s.second.dark);
    QPainterPath crown;
    crown.moveTo(-70, 18);
    crown.cubicTo(-112, -8, -64, -70, 4, -62);
    crown.cubicTo(74, -56, 108, -10, 72, 18);
    crown.closeSubpath();
    fillStroke(p, crown, across(QRectF(-100, -70, 200, 90), k.cloth), k.line, 2);
    p.setPen(roundPen(k.cloth.dark, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath fold;
    fold.moveTo(-40, -40);
    fold.quadTo(-10, -20, -30, 8);
    fold.moveTo(20, -50);
    fold.quadTo(40, -20, 30, 10);
    p.drawPath(fold);
    QPainterPath band;
    band.addRoundedRect(QRectF(-74, 10, 148, 26), 12, 12);
    fillStroke(p, band, across(QRectF(-74, 10, 148, 26), k.gold), k.gold.outline, 1.8);
    drawJewel(p, QPointF(44, 23), 9, s.second.mid, k);
    // This second feather comes after the band and jewel, so it rises in front of them.
    drawFeather(p, QPointF(46, 16), QPointF(100, -10), QPointF(104, -66), 24, s.second.light,
                s.second.outline);
    p.restore();
}

void drawHorseHead(QPainter& p, const CourtInks& k, const SuitScheme& s, int suit) {
    p.save();
    p.translate(kHead + QPointF(8, 8));
    // Mane, behind the neck.
    QPainterPath mane;
    mane.moveTo(4, -64);
    const QPointF locks[] = {{40, -62}, {44, -36}, {66, -28}, {64, 0},
                             {84, 8},   {76, 36},  {92, 50},  {74, 80}};
    QPointF from(4, -64);
    for (const QPointF& to : locks) {
        // Each lock's control point is the midpoint of its chord pushed right and up by (14, -6),
        // which makes every lock bulge outward.
        const QPointF mid = (from + to) / 2 + QPointF(14, -6);
        mane.quadTo(mid, to);
        from = to;
    }
    mane.lineTo(40, 84);
    mane.lineTo(20, -40);
    mane.closeSubpath();
    // The mane is filled before the head, so the head covers its inner edge.
    fillStroke(p, mane, across(QRectF(0, -64, 92, 150), k.cloth), k.line, 1.8);
    QPainterPath head;
    head.moveTo(56, 86);
    head.cubicTo(62, 20, 40, -40, 12, -60);
    head.lineTo(18, -92);
    head.quadTo(2, -80, -4, -66);
    head.cubicTo(-30, -62, -56, -38, -74, -6);
    head.cubicTo(-90, 16, -84, 34, -66, 36);
    head.lineTo(-46, 32);
    head.cubicTo(-30, 30, -20, 22, -10, 26);
    head.cubicTo(8, 36, -6, 62, -14, 86);
    head.closeSubpath();
    QLinearGradient coat(QPointF(-80, -60), QPointF(60, 80));
    coat.setColorAt(0, k.ivory);
    coat.setColorAt(0.6, QColor(0xe6, 0xdd, 0xca));
    coat.setColorAt(1, QColor(0xbf, 0xb2, 0x98));
    fillStroke(p, head, coat, k.line, 2.2);
    // Eye, nostril, ear line.
    QPainterPath eye;
    eye.moveTo(-38, -30);
    eye.quadTo(-28, -38, -20, -30);
    eye.quadTo(-28, -25, -38, -30);
    fillStroke(p, eye, k.line, k.line, 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(k.line, 1.6));
    // QPainter arc angles are in sixteenths of a degree, so this is the nostril from 30° through
    // 200°.
    p.drawArc(QRectF(-76, 8, 12, 10), 30 * 16, 200 * 16);
    p.drawLine(QPointF(10, -84), QPointF(6, -66));
    // Bridle with a medallion bearing the suit.
    p.setPen(roundPen(k.cloth.dark, 5));
    QPainterPath strap;
    strap.moveTo(-66, 14);
    strap.lineTo(-4, -6);
    strap.lineTo(8, -58);
    strap.moveTo(-4, -6);
    strap.lineTo(-14, 26);
    // The strap is stroked twice, first thick in dark cloth and then thin in gold, so a gold line
    // shows with dark edges.
    p.drawPath(strap);
    p.setPen(roundPen(k.gold.mid, 1.8));
    p.drawPath(strap);
    fillStroke(p, circlePath(QPointF(-4, -6), 15), across(QRectF(-19, -21, 30, 30), k.gold),
               k.gold.outline, 1.6);
    // An ivory disc of radius 11 inside a gold disc of radius 15 leaves a 4-pixel gold rim around
    // the emblem.
    fillStroke(p, circlePath(QPointF(-4, -6), 11), k.ivory, k.gold.outline, 1);
    drawSuitEmblem(p, suit, QRectF(-13, -17, 18, 22), s.emblem, s.second, EmblemDetail::Simple);
    p.restore();
}

// Five slender points with pearls over a jewelled band.
void drawQueenCrown(QPainter& p, const CourtInks& k, const SuitScheme& s) {
    p.save();
    p.translate(kHead + QPointF(0, 22));
    // The scale is applied after the translate, so the crown grows 20% about the head point and
    // not about the origin.
    p.scale(1.2, 1.2);
    QPainterPath cap;
    cap.moveTo(-62, 20);
    cap.cubicTo(-66, -40, 66, -40, 62, 20);
    cap.closeSubpath();
    fillStroke(p, cap, across(QRectF(-62, -40, 124, 60), k.cloth), k.line, 1.6);
    QPainterPath points;
    const qreal xs[] = {-64, -32, 0, 32, 64};
    const qreal hs[] = {-38, -62, -84, -62, -38};
    points.moveTo(-72, 22);
    for (int i = 0; i < 5; ++i) {
        points.lineTo(xs[i] - 8, 6);
        // Each point rises from y = 6 to its height in hs. The middle one is highest at -84, so
        // the tips step up toward the centre.
        points.quadTo(xs[i] - 2, (6 + hs[i]) / 2, xs[i], hs[i]);
        points.quadTo(xs[i] + 2, (6 + hs[i]) / 2, xs[i] + 8, 6);
    }
    points.lineTo(72, 22);
    points.closeSubpath();
    fillStroke(p, points, across(QRectF(-72, -84, 144, 106), k.gold), k.gold.outline, 1.8);
    for (int i = 0; i < 5; ++i)
        drawPearl(p, QPointF(xs[i], hs[i] - 6), i == 2 ? 8 : 6.5, k);
    // Small hearts of leaves between the points.
    for (int i = 0; i < 4; ++i) {
        // Leaves stand between neighbouring points, at x = -48, -16, 16 and 48, and grow straight
        // up (-90°).
        const QPointF base((xs[i] + xs[i + 1]) / 2, 8);
        fillStroke(p, leafPath(base, 16, 5, -90), k.gold.light, k.gold.outline, 1.2);
    }
    QPainterPath band;
    band.addRoundedRect(QRectF(-76, 6, 152, 30), 6, 6);
    // The band is drawn after the points and leaves so it covers their bases.
    fillStroke(p, band, across(QRectF(-76, 6, 152, 30), k.gold), k.gold.outline, 2);
    for (int i = -2; i <= 2; ++i) {
        if (i == 0)
            drawJewel(p, QPointF(0, 21), 9, s.second.mid, k);
        else
            drawPearl(p, QPointF(i * 30, 21), 5, k);
    }
    p.restore();
}

// A closed crown: fleurons, arches over a velvet cap, an orb with a cross, an ermine band.
void drawKingCrown(QPainter& p, const CourtInks& k, const SuitScheme& s) {
    p.save();
    p.translate(kHead + QPointF(0, 22));
    QPainterPath cap;
    cap.moveTo(-70, 10);
    cap.cubicTo(-76, -84, 76, -84, 70, 10);
    cap.closeSubpath();
    fillStroke(p, cap, across(QRectF(-76, -84, 152, 94), k.cloth), k.line, 1.8);
    // Arches.
    p.setBrush(Qt::NoBrush);
    // The two arches are mirror images and meet at (0, -72), just under the orb.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath arch;
        arch.moveTo(side * 66, 4);
        arch.cubicTo(side * 70, -70, side * 16, -80, 0, -72);
        // Each arch is stroked three times, at widths 11, 7 and 2 from dark to light, which gives
        // a rounded gold rod.
        p.setPen(roundPen(k.gold.outline, 11));
        p.drawPath(arch);
        p.setPen(roundPen(k.gold.mid, 7));
        p.drawPath(arch);
        p.setPen(roundPen(k.gold.light, 2));
        p.drawPath(arch);
    }
    // Orb and cross.
    fillStroke(p, circlePath(QPointF(0, -84), 12), across(QRectF(-12, -96, 24, 24), k.gold),
               k.gold.outline, 1.6);
    QPainterPath cross;
    cross.addRect(QRectF(-3.5, -118, 7, 24));
    cross.addRect(QRectF(-11, -111, 22, 7));
    // simplified() merges the two bars into one outline, so the stroke does not cross the middle
    // of the cross.
    fillStroke(p, cross.simplified(), k.gold.mid, k.gold.outline, 1.4);
    // Fleurons on the band.
    for (int i = -2; i <= 2; ++i) {
        const qreal x = i * 36;
        // The centre fleuron is tallest (34), the outer pair at ±72 are 28, and the pair at ±36
        // are 20.
        const qreal h = (i == 0) ? 34 : (i % 2 == 0 ? 28 : 20);
        const QPointF base(x, 6);
        fillStroke(p, leafPath(base, h, 7, -90), k.gold.mid, k.gold.outline, 1.4);
        // Each fleuron is three leaves: one upright and two at 45° to either side, 70% as long.
        fillStroke(p, leafPath(base, h * 0.7, 6, -135), k.gold.mid, k.gold.outline, 1.2);
        fillStroke(p, leafPath(base, h * 0.7, 6, -45), k.gold.mid, k.gold.outline, 1.2);
    }
    // The band goes over the fleurons so it hides where their leaves begin.
    QPainterPath band;
    band.addRoundedRect(QRectF(-82, 4, 164, 26), 5, 5);
    fillStroke(p, band, across(QRectF(-82, 4, 164, 26), k.gold), k.gold.outline, 2);
    drawJewel(p, QPointF(0, 17), 8, s.second.mid, k);
    drawJewel(p, QPointF(-48, 17), 6, k.gold.accent, k);
    drawJewel(p, QPointF(48, 17), 6, k.gold.accent, k);
    // Ermine rim.
    QPainterPath ermine;
    ermine.addRoundedRect(QRectF(-86, 30, 172, 22), 11, 11);
    fillStroke(p, ermine, k.ivory, k.line, 1.6);
    for (int i = -3; i <= 3; ++i) {
        const QPointF c(i * 22, 41);
        // Seven ermine tails, 22 apart. Each is a drop 11 long with its tip at y = 35, filled with
        // no outline because the width is 0.
        fillStroke(p, dropPath(c - QPointF(0, 6), 11), k.line, k.line, 0);
    }
    p.restore();
}

// Shields: a roundel for the page, a kite for the knight, an oval for the queen and a
// squared shield for the king.
QPainterPath shieldShape(int rank) {
    QPainterPath path;
    // default covers King and any other rank value.
    switch (rank) {
    case Page:
        path.addEllipse(kShield, 86, 86);
        break;
    case Knight:
        path.moveTo(kShield + QPointF(-80, -92));
        path.quadTo(kShield + QPointF(0, -104), kShield + QPointF(80, -92));
        path.cubicTo(kShield + QPointF(88, -10), kShield + QPointF(50, 60),
                     kShield + QPointF(0, 112));
        path.cubicTo(kShield + QPointF(-50, 60), kShield + QPointF(-88, -10),
                     kShield + QPointF(-80, -92));
        path.closeSubpath();
        break;
    case Queen:
        path.addEllipse(kShield, 78, 100);
        break;
    default:
        path.moveTo(kShield + QPointF(-84, -96));
        path.lineTo(kShield + QPointF(84, -96));
        path.lineTo(kShield + QPointF(84, 20));
        path.cubicTo(kShield + QPointF(84, 70), kShield + QPointF(30, 90),
                     kShield + QPointF(0, 106));
        path.cubicTo(kShield + QPointF(-30, 90), kShield + QPointF(-84, 70),
                     kShield + QPointF(-84, 20));
        path.closeSubpath();
        break;
    }
    return path;
}

void drawShield(QPainter& p, const CardId& card, const SuitScheme& s, const CourtInks& k) {
    const QPainterPath outer = shieldShape(card.rank);
    // The whole shape is filled with gold first. The field drawn next leaves the gold showing only
    // as a rim.
    fillStroke(p, outer, across(outer.boundingRect(), k.gold), k.gold.outline, 2.2);
    // The field, inset from the gold border.
    QTransform inset;
    inset.translate(kShield.x(), kShield.y());
    inset.scale(0.88, 0.9);
    inset.translate(-kShield.x(), -kShield.y());
    const QPainterPath field = inset.map(outer);
    QRadialGradient g(kShield - QPointF(20, 30), 140);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, s.panelBottom);
    fillStroke(p, field, g, k.gold.outline, 1.4);
    const qreal aspect = suitEmblemAspect(card.suit);
    // Wide emblems (aspect above 0.8) get a height of 120 and narrow ones 160. For example, aspect
    // 0.5 gives an 80 × 160 box, centred and 2 pixels low.
    const qreal h = aspect > 0.8 ? 120 : 160;
    drawSuitEmblem(p, card.suit,
                   QRectF(kShield.x() - h * aspect / 2, kShield.y() - h / 2 + 2, h * aspect, h),
                   s.emblem, s.second);
}

// Decorations behind or around the shield: a laurel branch on each side for the king.
void drawLaurel(QPainter& p, qreal side) {
    const QColor green(0x5d, 0x84, 0x3a);
    QPainterPath stem;
    // The stem curves from below the shield out to the side and up past its top. side is +1 or -1
    // to mirror it.
    const QPointF from = kShield + QPointF(side * 14, 128);
    stem.moveTo(from);
    stem.cubicTo(kShield + QPointF(side * 120, 120), kShield + QPointF(side * 128, -20),
                 kShield + QPointF(side * 96, -110));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(green.darker(170), 3));
    p.drawPath(stem);
    for (int i = 1; i <= 11; ++i) {
        // There are 11 pairs of leaves at t = 1/12 through 11/12. Their length falls from 23.5 to
        // 18.5 toward the tip.
        const qreal t = i / 12.0;
        const QPointF at = stem.pointAtPercent(t);
        // angleAtPercent measures degrees counterclockwise, while polar and leafPath measure with
        // y pointing down, so the sign is flipped.
        const qreal angle = -stem.angleAtPercent(t);
        const qreal len = 24 - t * 6;
        fillStroke(p, leafPath(at, len, 6, angle - 40), green, green.darker(180), 1.1);
        fillStroke(p, leafPath(at, len, 6, angle + 40), green.lighter(118), green.darker(180), 1.1);
    }
    // One last leaf caps the end of the stem, pointing along its direction.
    fillStroke(p, leafPath(stem.pointAtPercent(1), 20, 5.5, -stem.angleAtPercent(1)), green,
               green.darker(180), 1.1);
}

void drawLances(QPainter& p, const SuitScheme& s, const CourtInks& k) {
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF butt = kShield + QPointF(side * 100, 140);
        // The butt is on one side and the head is on the other side above, so the two lances cross
        // behind the shield.
        const QPointF head = kShield + QPointF(-side * 118, -150);
        p.setPen(roundPen(k.line, 9));
        p.drawLine(butt, head);
        p.setPen(roundPen(k.cloth.light, 5));
        p.drawLine(butt, head);
        QPainterPath tip = leafPath(head, 28, 7, side > 0 ? -124 : -56);
        fillStroke(p, tip, s.emblem.light, k.line, 1.4);
        // Pennant.
        const QPointF a = head + (butt - head) * 0.06;
        const QPointF b = head + (butt - head) * 0.2;
        QPainterPath flag;
        flag.moveTo(a);
        flag.lineTo(a + QPointF(-side * 52, 10));
        flag.lineTo(a + QPointF(-side * 36, 22));
        flag.lineTo(a + QPointF(-side * 50, 36));
        flag.lineTo(b);
        flag.closeSubpath();
        fillStroke(p, flag, across(flag.boundingRect(), k.cloth), k.line, 1.4);
    }
}

void drawSprays(QPainter& p, const SuitScheme& s, const CourtInks& k) {
    const QColor green(0x5d, 0x84, 0x3a);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath stem;
        const QPointF from = kShield + QPointF(side * 40, 100);
        const QPointF to = kShield + QPointF(side * 108, -80);
        stem.moveTo(from);
        stem.quadTo(kShield + QPointF(side * 130, 60), to);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(green.darker(150), 2.4));
        p.drawPath(stem);
        for (int i = 1; i <= 4; ++i) {
            // Four leaves at 1/5 through 4/5 of the stem, angled 50° outward from it.
            const QPointF at = stem.pointAtPercent(i / 5.0);
            const qreal angle = stem.angleAtPercent(i / 5.0);
            fillStroke(p, leafPath(at, 18, 5, -angle + side * 50), green, green.darker(180), 1);
        }
        for (int i = 0; i < 3; ++i) {
            // Three flowers at 35%, 65% and 95% along the stem. Each has five petals 72° apart
            // around a pearl centre.
            const QPointF c = stem.pointAtPercent(0.35 + i * 0.3);
            for (int j = 0; j < 5; ++j)
                fillStroke(p, circlePath(polar(c, 6, j * 72), 5), s.second.light, s.second.dark, 1);
            drawPearl(p, c, 3.5, k);
        }
    }
}

void drawFlankingEmblems(QPainter& p, const CardId& card, const SuitScheme& s) {
    for (const qreal side : {-1.0, 1.0}) {
        // One emblem on each side, 112 from the shield centre and 40 below it, in a 44 × 68 box.
        const QPointF c = kShield + QPointF(side * 112, 40);
        drawSuitEmblem(p, card.suit, QRectF(c.x() - 22, c.y() - 34, 44, 68), s.emblem, s.second,
                       EmblemDetail::Simple);
    }
}

} // namespace

void drawCourtFigure(QPainter& p, const CardId& card, const SuitScheme& s) {
    const CourtInks k = courtInks(s);
    // The niche is drawn first and so lies behind everything else.
    drawNiche(p, s);
    switch (card.rank) {
    case Page:
        drawFlankingEmblems(p, card, s);
        break;
    case Knight:
        drawLances(p, s, k);
        break;
    case Queen:
        drawSprays(p, s, k);
        break;
    default:
        drawLaurel(p, 1);
        drawLaurel(p, -1);
        break;
    }
    // The shield is drawn after the side ornaments so it covers their inner ends.
    drawShield(p, card, s, k);
    switch (card.rank) {
    case Page:
        drawPageCap(p, k, s);
        break;
    case Knight:
        drawHorseHead(p, k, s, card.suit);
        break;
    case Queen:
        drawQueenCrown(p, k, s);
        break;
    default:
        drawKingCrown(p, k, s);
        break;
    }
}

} // namespace deckgen
