/*
 * Paints each Major Arcana emblem with QPainter paths in a space centred on the painter's origin,
 * with y pointing down. drawMajorEmblem turns the SuitScheme into MajorInks once and passes them
 * on. Numbers up to 10 go to drawEarlyMajor, which switches to one of the eleven card functions
 * here; larger numbers go to drawLateMajor. Each card function paints back to front, so later
 * shapes cover earlier ones, and each save() on the painter is paired with a restore().
 */
#include "MajorEmblems.h"

#include "Drawing.h"
#include "MajorKit.h"
#include "SuitEmblems.h"

#include <cmath>

namespace deckgen {

namespace {

// 0 The Fool: a jester's cap with bells under a small sun, at the edge of a cliff.
void drawFool(QPainter& p, const MajorInks& k) {
    const QPointF sun(70, -146);
    glow(p, sun, 70, k.gold.light, 90);
    rays(p, sun, 26, 50, 16, k);
    gold(p, circlePath(sun, 24), k);

    // The cliff's top runs level to x -20 and then breaks off in a jagged drop to x 44. The two
    // gold strokes below are strata on its face.
    QPainterPath cliff;
    cliff.moveTo(-160, 150);
    cliff.lineTo(-20, 150);
    cliff.lineTo(10, 162);
    cliff.lineTo(30, 158);
    cliff.lineTo(44, 190);
    cliff.lineTo(40, 240);
    cliff.lineTo(-160, 240);
    cliff.closeSubpath();
    fillStroke(p, cliff, verticalGradient(cliff.boundingRect(), k.sky.darker(110), k.night),
               k.gold.outline, k.line);
    p.setPen(roundPen(k.gold.dark, 1.4));
    p.drawLine(QPointF(-120, 175), QPointF(-60, 178));
    p.drawLine(QPointF(-90, 200), QPointF(0, 204));

    // A bundle tied to a stick, left lying at the edge.
    QPainterPath stick;
    // The stick runs from the lower right at (150,226) up to (62,116), just above the knot at
    // (66,128) where the bundle is tied.
    stick.moveTo(150, 226);
    stick.lineTo(62, 116);
    goldLine(p, stick, k, 5);
    QPainterPath bundle;
    bundle.moveTo(66, 128);
    bundle.cubicTo(104, 130, 104, 178, 72, 180);
    bundle.cubicTo(38, 182, 34, 134, 66, 128);
    fillStroke(
        p, bundle,
        diagonalGradient(bundle.boundingRect(), k.crimson.lighter(140), k.crimson.darker(140)),
        k.gold.outline, k.line);
    // Two crimson leaves at -125 and -55 degrees fan out above the knot, one on each side of -90.
    for (const int side : {-1, 1})
        fillStroke(p, leafPath(QPointF(66, 128), 16, 5, -90 + side * 35), k.crimson.lighter(120),
                   k.gold.outline, 1.4);
    gold(p, circlePath(QPointF(66, 128), 5), k, 1.2);
    // Three gold dots at x 58, 70 and 82, alternating between y 152 and 162, pattern the bundle.
    for (int i = 0; i < 3; ++i)
        fillStroke(p, circlePath(QPointF(58 + i * 12, 152 + (i % 2) * 10), 2), k.gold.light,
                   k.gold.light, 0);

    // Horn i runs from (bases[i][0], 52) through controls[i][0] to tips[i], then through
    // controls[i][1] back to (bases[i][1], 52). For horn 0 that is (-80,52), (-120,10),
    // (-128,-56), (-60,-30), (-24,52).
    const QColor motley[3] = {k.crimson, k.gold.mid, k.sky};
    const QPointF tips[3] = {{-128, -56}, {8, -126}, {124, -46}};
    const qreal bases[3][2] = {{-80, -24}, {-40, 40}, {24, 80}};
    const QPointF controls[3][2] = {
        {{-120, 10}, {-60, -30}}, {{-40, -80}, {40, -70}}, {{60, -40}, {120, 10}}};
    // The middle horn, index 1, is painted first so the two side horns overlap it. It alone takes
    // the gold fill; the side horns take crimson and sky gradients.
    const int order[3] = {1, 0, 2};
    for (const int i : order) {
        QPainterPath horn;
        horn.moveTo(bases[i][0], 52);
        horn.quadTo(controls[i][0], tips[i]);
        horn.quadTo(controls[i][1], QPointF(bases[i][1], 52));
        horn.closeSubpath();
        if (i == 1)
            gold(p, horn, k);
        else
            fillStroke(p, horn,
                       diagonalGradient(horn.boundingRect(), motley[i].lighter(140),
                                        motley[i].darker(130)),
                       k.gold.outline, k.line);
    }
    // The bells come after all three horns so each sits on top of its tip, with a short line
    // across its lower half.
    for (const QPointF& tip : tips) {
        gold(p, circlePath(tip, 11), k);
        p.setPen(roundPen(k.gold.outline, 1.6));
        p.drawLine(tip + QPointF(-5, 3), tip + QPointF(5, 3));
    }
    // The band from y 46 to 78 covers the horn bases at y 52.
    QPainterPath band;
    band.addRoundedRect(QRectF(-86, 46, 172, 32), 10, 10);
    gold(p, band, k);
    // The diamonds sit at x -66 to 66 in steps of 22. i % 2 is non-zero for odd i, negative ones
    // included, so -3, -1, 1 and 3 are crimson and the even ones are sky.
    for (int i = -3; i <= 3; ++i)
        solid(p, regularPolygon(QPointF(i * 22, 62), 4, 8, 0), i % 2 ? k.crimson : k.sky, k, 1);
}

// I The Magician: the sign of infinity over a raised wand and a table with the four suits.
void drawMagician(QPainter& p, const MajorInks& k) {
    // Glow first, then the infinity sign at y -172, then rays around the wand tip at y -112. The
    // gold knob drawn after the wand covers the centre of the rays.
    glow(p, QPointF(0, -120), 110, k.gold.light, 80);
    goldLine(p, lemniscate(QPointF(0, -172), 66, 22), k, 6);
    rays(p, QPointF(0, -112), 16, 44, 12, k);
    QPainterPath wand;
    wand.addRoundedRect(QRectF(-6, -110, 12, 150), 5, 5);
    fillStroke(p, wand, silverFill(k, wand.boundingRect()), k.silver.outline, k.line);
    gold(p, circlePath(QPointF(0, -112), 10), k);
    gold(p, circlePath(QPointF(0, 42), 9), k);

    // The table top spans y 68 to 84, the front panel 84 to 130 and the legs 130 to 210. The suit
    // emblems stand on the top edge near y 66.
    QPainterPath top;
    top.addRoundedRect(QRectF(-138, 68, 276, 16), 4, 4);
    gold(p, top, k);
    QPainterPath front;
    front.addRect(QRectF(-124, 84, 248, 46));
    solid(p, front, k.night.lighter(170), k);
    p.setPen(roundPen(k.gold.mid, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-116, 90, 232, 34));
    gold(p, circlePath(QPointF(0, 107), 8), k, 1.4);
    for (const qreal x : {-112.0, 100.0}) {
        QPainterPath leg;
        leg.addRect(QRectF(x, 130, 12, 80));
        gold(p, leg, k);
    }
    // Each emblem's box has its bottom at y 66 and is centred on xs[i]. Wide emblems (aspect above
    // 0.8) get height 46 and narrow ones 62, so for aspect 0.5 the box is 31 by 62, from y 4 to
    // 66.
    const qreal xs[4] = {-98, -46, 46, 98};
    const int suits[4] = {1, 3, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const qreal aspect = suitEmblemAspect(suits[i]);
        const qreal h = aspect > 0.8 ? 46 : 62;
        drawSuitEmblem(p, suits[i], QRectF(xs[i] - h * aspect / 2, 66 - h, h * aspect, h), k.gold,
                       k.silver, EmblemDetail::Simple);
    }
}

// II The High Priestess: a dark and a light pillar, a veil, a triple moon and a scroll.
void drawPriestess(QPainter& p, const MajorInks& k) {
    // Veil with pomegranates between the pillars.
    QPainterPath veil;
    // The veil's top dips in a curve, and the veil is painted first; the pillars, from x 86
    // outward, then frame it on both sides.
    veil.moveTo(-84, -132);
    veil.quadTo(0, -100, 84, -132);
    veil.lineTo(84, 160);
    veil.lineTo(-84, 160);
    veil.closeSubpath();
    QColor cloth = k.sky.darker(170);
    solid(p, veil, cloth, k, 1.4);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Odd rows shift right by 25, so the centres run -62, -12, 38 on even rows and -37,
            // 13, 63 on odd ones, with y from -70 to 138 in steps of 52. Each gets a short gold
            // crown line above it.
            const QPointF c(-50 + col * 50 + (row % 2) * 25 - 12, -70 + row * 52);
            if (c.x() > 70) continue;
            solid(p, circlePath(c, 8), k.crimson, k, 1);
            p.setPen(roundPen(k.gold.mid, 1.5));
            p.drawLine(c + QPointF(-4, -8), c + QPointF(4, -8));
        }
    }
    for (const int side : {-1, 1}) {
        const qreal x = side * 104;
        QPainterPath shaft;
        shaft.addRect(QRectF(x - 18, -148, 36, 340));
        // The left pillar is dark and the right one silver. The groove colour flips with them:
        // gold.mid on the dark shaft and gold.dark on the light one.
        if (side < 0)
            solid(p, shaft, k.night.lighter(120), k);
        else
            fillStroke(p, shaft, silverFill(k, shaft.boundingRect()), k.gold.outline, k.line);
        QPainterPath capital;
        capital.moveTo(x - 18, -148);
        capital.lineTo(x - 28, -172);
        capital.lineTo(x + 28, -172);
        capital.lineTo(x + 18, -148);
        capital.closeSubpath();
        gold(p, capital, k);
        QPainterPath base;
        base.addRect(QRectF(x - 28, 190, 56, 18));
        gold(p, base, k);
        p.setPen(roundPen(side < 0 ? k.gold.mid : k.gold.dark, 1.2));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(x + i * 9, -140), QPointF(x + i * 9, 184));
    }
    // Triple moon.
    const QPointF full(0, -190);
    silver(p, circlePath(full, 22), k);
    // Each crescent is a circle 42 units out with a circle 10 units nearer the full moon cut away.
    // The bite faces the centre, so the backs of the crescents face outward.
    for (const int side : {-1, 1}) {
        QPainterPath crescent = circlePath(full + QPointF(side * 42, 0), 20);
        crescent = crescent.subtracted(circlePath(full + QPointF(side * 32, 0), 17));
        silver(p, crescent, k, 1.6);
    }
    // Scroll.
    QPainterPath scroll;
    scroll.addRect(QRectF(-34, -10, 68, 70));
    fillStroke(p, scroll, QColor(0xf5, 0xee, 0xda), k.gold.outline, k.line);
    // The scroll's rolled ends are ellipses at y -12 and 62, overlapping its top and bottom edges
    // at -10 and 60.
    for (const qreal y : {-12.0, 62.0})
        fillStroke(p, ellipsePath(QPointF(0, y), 40, 8), goldFill(k, QRectF(-40, y - 8, 80, 16)),
                   k.gold.outline, k.line);
    p.setPen(roundPen(k.gold.dark, 1.6));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-22, 8 + i * 11), QPointF(i == 3 ? 4 : 22, 8 + i * 11));
    // Crescent at the foot.
    QPainterPath moon = ellipsePath(QPointF(0, 150), 70, 36);
    moon = moon.subtracted(ellipsePath(QPointF(0, 132), 64, 30));
    silver(p, moon, k);
}

// III The Empress: a heart shield with the sign of Venus, ears of wheat and twelve stars.
void drawEmpress(QPainter& p, const MajorInks& k) {
    // Twelve stars on an arc of radius 150 round (0,-20), from -154 to -26 degrees in steps of
    // 128/11, about 11.6 degrees.
    for (int i = 0; i < 12; ++i) {
        const QPointF at = polar(QPointF(0, -20), 150, -154 + 128.0 * i / 11);
        gold(p, starShape(at, 6, 10, 4), k, 1);
    }
    for (const int side : {-1, 1}) {
        QPainterPath stalk;
        stalk.moveTo(side * 100, 220);
        stalk.quadTo(side * 150, 100, side * 112, -10);
        goldLine(p, stalk, k, 3);
        // Eight leaf pairs sit at t 0.55 to 0.97 along the stalk, each angled 35 degrees to either
        // side of the stalk's direction. angleAtPercent counts counter-clockwise, so it is negated
        // for the painter's downward y.
        for (int i = 0; i < 8; ++i) {
            const qreal t = 0.55 + i * 0.06;
            const QPointF at = stalk.pointAtPercent(t);
            const qreal a = -stalk.angleAtPercent(t);
            gold(p, leafPath(at, 20, 6, a - 35), k, 1.2);
            gold(p, leafPath(at, 20, 6, a + 35), k, 1.2);
        }
        // A last leaf at t = 1 caps the ear of wheat.
        gold(p, leafPath(stalk.pointAtPercent(1), 22, 6, -stalk.angleAtPercent(1)), k, 1.2);
    }
    const QPainterPath heart = heartPath(QPointF(0, 20), 190, 190);
    gold(p, heart, k, 2.6);
    // QTransform applies the later scale before the earlier translate. The inner heart's reference
    // point (0,6) shrinks to about (0,4.9) and then drops 14 to about (0,18.9), close to the outer
    // heart's (0,20).
    QTransform inset;
    inset.translate(0, 14);
    inset.scale(0.82, 0.82);
    const QPainterPath inner = inset.map(heartPath(QPointF(0, 6), 190, 190));
    fillStroke(
        p, inner,
        diagonalGradient(inner.boundingRect(), k.crimson.lighter(130), k.crimson.darker(160)),
        k.gold.outline, 1.6);
    // The sign of Venus is a ring with a cross below it. simplified merges the cross's two
    // overlapping rectangles into one outline before the union with the ring.
    QPainterPath ring = ringPath(QPointF(0, 0), 32, 22);
    QPainterPath cross;
    cross.addRect(QRectF(-5, 30, 10, 56));
    cross.addRect(QRectF(-24, 52, 48, 10));
    gold(p, ring.united(cross.simplified()), k, 1.6);
}

// An Archimedean spiral, for the horns of a ram.
QPainterPath spiral(QPointF c, qreal r0, qreal r1, qreal turns, qreal startDeg, int direction) {
    // The radius falls linearly from r1 at t = 0 to r0 at t = 1 while the angle advances by
    // direction × 360 × turns, over 81 points. The curve therefore starts on the outside and winds
    // inward, and a direction of -1 reverses the sense of turning.
    QPolygonF points;
    constexpr int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = static_cast<qreal>(i) / steps;
        points << polar(c, r1 + (r0 - r1) * t, startDeg + direction * 360 * turns * t);
    }
    return polylinePath(points, false);
}

// IV The Emperor: a stone throne with rams' horns, an ankh and an orb under mountains.
void drawEmperor(QPainter& p, const MajorInks& k) {
    // The mountains are painted first so the throne drawn next stands in front of them.
    QPainterPath peaks;
    peaks.moveTo(-160, 40);
    peaks.lineTo(-110, -60);
    peaks.lineTo(-80, -20);
    peaks.lineTo(-40, -100);
    peaks.lineTo(0, -40);
    peaks.lineTo(50, -110);
    peaks.lineTo(90, -30);
    peaks.lineTo(120, -70);
    peaks.lineTo(160, 40);
    peaks.closeSubpath();
    solid(p, peaks, k.night.lighter(160), k, 1.4);

    // The back is painted before the seat, so the seat's top edge at y 40 overlaps it.
    QPainterPath back;
    back.addRect(QRectF(-84, -40, 168, 80));
    silver(p, back, k);
    QPainterPath seat;
    seat.addRect(QRectF(-104, 40, 208, 170));
    silver(p, seat, k);
    p.setPen(roundPen(k.silver.dark, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-90, 54, 180, 142));
    // A ram's horn curls from each top corner of the back at (±84,-40). Its radius winds in from
    // 34 to 6 over 1.4 turns, about 504 degrees, and side sets the sense of turning so the two
    // horns mirror each other.
    for (const int side : {-1, 1}) {
        const QPointF c(side * 84, -40);
        goldLine(p, spiral(c, 6, 34, 1.4, side < 0 ? -90 : -90, side), k, 8);
    }
    // Ankh on the front of the seat.
    QPainterPath ankh = ringPath(QPointF(0, 92), 20, 11);
    QPainterPath stem;
    stem.addRect(QRectF(-6, 110, 12, 74));
    stem.addRect(QRectF(-30, 116, 60, 11));
    gold(p, ankh.united(stem.simplified()), k, 1.6);
    // Orb with its cross above the throne.
    const QPointF orb(0, -120);
    glow(p, orb, 80, k.gold.light, 70);
    gold(p, circlePath(orb, 36), k);
    p.setPen(roundPen(k.gold.dark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(orb + QPointF(-36, 0), orb + QPointF(36, 0));
    // The vertical band runs only from the orb's centre down to its lower edge, leaving the upper
    // half plain.
    p.drawLine(orb + QPointF(0, 0), orb + QPointF(0, 36));
    QPainterPath cross;
    // The cross stands from y -186 to -154, its foot just inside the orb's top at -156.
    cross.addRect(QRectF(-5, -186, 10, 32));
    cross.addRect(QRectF(-15, -176, 30, 9));
    gold(p, cross.simplified(), k, 1.6);
}

// V The Hierophant: the triple tiara over two crossed keys.
void drawHierophant(QPainter& p, const MajorInks& k) {
    glow(p, QPointF(0, -90), 130, k.gold.light, 60);
    rays(p, QPointF(0, -90), 80, 128, 24, k);
    QPainterPath tiara;
    tiara.moveTo(-62, -10);
    tiara.cubicTo(-66, -110, -30, -170, 0, -172);
    tiara.cubicTo(30, -170, 66, -110, 62, -10);
    tiara.closeSubpath();
    fillStroke(p, tiara, silverFill(k, tiara.boundingRect()), k.gold.outline, k.line);
    // Three bands from the bottom up, each narrower than the last (half-widths 64, 58 and 44).
    // Five leaves sit on each band at steps of 0.38 × half-width, so the lowest band has them at x
    // 0, ±24.3 and ±48.6.
    const qreal ys[3] = {-24, -74, -120};
    const qreal ws[3] = {64, 58, 44};
    for (int i = 0; i < 3; ++i) {
        QPainterPath band;
        band.addRoundedRect(QRectF(-ws[i], ys[i] - 7, ws[i] * 2, 14), 5, 5);
        gold(p, band, k, 1.6);
        for (int j = -2; j <= 2; ++j) {
            const QPointF base(j * ws[i] * 0.38, ys[i] - 7);
            gold(p, leafPath(base, 14, 4.5, -90), k, 1);
        }
        solid(p, circlePath(QPointF(0, ys[i]), 4.5), k.crimson, k, 1);
    }
    QPainterPath cross;
    cross.addRect(QRectF(-4.5, -206, 9, 36));
    cross.addRect(QRectF(-13, -196, 26, 8));
    gold(p, cross.simplified(), k, 1.4);

    for (const int side : {-1, 1}) {
        // Each key is rotated ±38 degrees about (0,110), below the tiara. save and restore keep
        // one key's rotation from adding to the other's.
        p.save();
        p.translate(0, 110);
        p.rotate(side * 38);
        QPainterPath key;
        key.addRect(QRectF(-6, -90, 12, 150));
        key.addEllipse(QPointF(0, 76), 22, 22);
        key.addRect(QRectF(-30, -92, 24, 12));
        key.addRect(QRectF(-30, -70, 24, 12));
        // Simplifying first merges the shaft, bow and two bits into one outline. The hole of
        // radius 10 subtracted next then cuts through the merged bow.
        key = key.simplified();
        key = key.subtracted(circlePath(QPointF(0, 76), 10));
        if (side < 0)
            gold(p, key, k);
        else
            silver(p, key, k);
        p.restore();
    }
}

// VI The Lovers: two hearts under the spread wings of an angel and a radiant sun.
void drawLovers(QPainter& p, const MajorInks& k) {
    const QPointF head(0, -150);
    glow(p, head, 120, k.gold.light, 90);
    rays(p, head, 30, 70, 20, k);
    for (const int side : {-1, 1}) {
        // Six feathers per wing fan downward in 11-degree steps, their length dropping from 120 to
        // 60. The left wing uses 180 minus the right wing's angle (192 to 137 against -12 to 43),
        // so the wings mirror each other.
        for (int i = 0; i < 6; ++i) {
            const qreal a = side < 0 ? 180 + 12 - i * 11 : -12 + i * 11;
            const qreal len = 120 - i * 12;
            QPainterPath feather = leafPath(head + QPointF(side * 18, 10), len, 12, a);
            fillStroke(p, feather, silverFill(k, feather.boundingRect()), k.silver.outline, 1.4);
        }
    }
    gold(p, circlePath(head, 28), k);
    // The right heart (side 1) is painted first, so the crimson left heart overlaps it.
    for (const int side : {1, -1}) {
        p.save();
        p.translate(side * 42, 70);
        p.rotate(side * 14);
        const QPainterPath heart = heartPath(QPointF(0, 0), 130, 124);
        if (side > 0)
            gold(p, heart, k, 2.4);
        else
            fillStroke(p, heart,
                       diagonalGradient(heart.boundingRect(), k.crimson.lighter(150),
                                        k.crimson.darker(140)),
                       k.gold.outline, 2.4);
        p.restore();
    }
    QPainterPath arrow;
    arrow.moveTo(-120, 150);
    arrow.lineTo(120, -10);
    goldLine(p, arrow, k, 3);
    // The arrow rises 160 units over 240, and atan(160/240) ≈ 33.7 degrees, so a head at -33.7
    // follows the shaft near its upper end.
    gold(p, leafPath(QPointF(110, -3), 26, 8, -33.7), k, 1.2);
}

// VII The Chariot: a chariot under a starry canopy, with two wheels and two sphinxes.
void drawChariot(QPainter& p, const MajorInks& k) {
    // The canopy posts are drawn first so the canopy covers their tops at y -150.
    for (const int side : {-1, 1}) {
        QPainterPath post;
        post.addRect(QRectF(side * 88 - 5, -150, 10, 170));
        gold(p, post, k, 1.4);
    }
    QPainterPath canopy;
    canopy.moveTo(-118, -176);
    canopy.quadTo(0, -212, 118, -176);
    canopy.lineTo(118, -148);
    // Eight scallops, each 29.5 wide, run from x 118 back to -118 and cover the 236-unit span.
    // Each one dips toward a control point at y -128.
    for (int i = 0; i < 8; ++i) {
        const qreal x0 = 118 - i * 29.5;
        canopy.quadTo(x0 - 14.75, -128, x0 - 29.5, -148);
    }
    canopy.closeSubpath();
    solid(p, canopy, k.sky.darker(150), k);
    // The stars rise toward the centre: y -164, -168, -172, -168, -164.
    for (int i = 0; i < 5; ++i)
        gold(p, starShape(QPointF(-80 + i * 40, -172 + std::abs(i - 2) * 4), 5, 8, 3.2), k, 0.8);

    for (const int side : {-1, 1}) {
        const QPointF c(side * 116, 96);
        gold(p, ellipsePath(c, 34, 62), k);
        solid(p, ellipsePath(c, 24, 50), k.night.lighter(140), k, 1.4);
        p.setPen(roundPen(k.gold.mid, 3));
        // Four lines at 0, 45, 90 and 135 degrees, each drawn through the hub in both directions,
        // give eight spokes. The direction from polar at radius 1 is stretched by the inner
        // ellipse's half-axes, 24 and 50, so each spoke ends on its rim.
        for (int i = 0; i < 4; ++i) {
            const qreal a = i * 45;
            const QPointF d = polar(QPointF(0, 0), 1, a);
            p.drawLine(c + QPointF(d.x() * 24, d.y() * 50), c - QPointF(d.x() * 24, d.y() * 50));
        }
        gold(p, circlePath(c, 8), k, 1.2);
    }
    QPainterPath body;
    body.moveTo(-100, 0);
    body.lineTo(100, 0);
    body.lineTo(92, 130);
    body.lineTo(-92, 130);
    body.closeSubpath();
    gold(p, body, k);
    // A dark panel inset into the chariot body carries the winged disc.
    solid(p, rectPath(QRectF(-80, 14, 160, 100)), k.night.lighter(150), k, 1.6);
    // Winged disc on the front.
    for (const int side : {-1, 1}) {
        // Four feathers per side, with lengths from 62 down to 32. The left ones fan from 184
        // degrees downward in 9-degree steps and the right ones from -4 upward, mirroring each
        // other.
        for (int i = 0; i < 4; ++i)
            gold(p,
                 leafPath(QPointF(side * 14, 58), 62 - i * 10, 7,
                          side < 0 ? 184 - i * 9 : -4 + i * 9),
                 k, 1.1);
    }
    fillStroke(p, circlePath(QPointF(0, 58), 16), k.crimson, k.gold.outline, 1.6);
    // The road it drives on, running towards the viewer.
    p.setPen(roundPen(k.gold.mid, 2));
    for (int i = 0; i < 5; ++i) {
        // y = 176 + 4i² + 6i gives 176, 186, 204, 230 and 264, widening the gaps toward the viewer
        // while each line grows 44 units longer.
        const qreal y = 176 + i * i * 4.0 + i * 6;
        p.drawLine(QPointF(-60 - i * 22, y), QPointF(60 + i * 22, y));
    }
    p.drawLine(QPointF(-56, 166), QPointF(-170, 260));
    p.drawLine(QPointF(56, 166), QPointF(170, 260));
    // Each small crescent is a disc with a slightly smaller disc, set just outside and above it,
    // cut away.
    for (const int side : {-1, 1}) {
        const QPainterPath moon = circlePath(QPointF(side * 78, -196), 14);
        silver(p, moon.subtracted(circlePath(QPointF(side * 84, -200), 12)), k, 1.2);
    }
}

// 8 Strength: the head of a lion with a flowing mane under the sign of infinity.
void drawStrength(QPainter& p, const MajorInks& k) {
    goldLine(p, lemniscate(QPointF(0, -178), 56, 18), k, 5);
    const QPointF c(0, 30);
    glow(p, c, 170, k.gold.light, 70);
    // Two rings of 18 locks. The second ring is rotated 10 degrees, shorter, and painted over the
    // first in a darker sheen. Both branches of the conditional are given as QLinearGradient so it
    // has a single type.
    for (int ring = 0; ring < 2; ++ring) {
        const int locks = 18;
        for (int i = 0; i < locks; ++i) {
            const qreal a = 360.0 * i / locks + ring * 10;
            const qreal len = ring == 0 ? 135 : 112;
            QPainterPath lock = leafPath(c, len, 22, a);
            fillStroke(p, lock,
                       ring == 0 ? goldFill(k, lock.boundingRect())
                                 : QLinearGradient(sheen(lock.boundingRect(), k.gold.mid,
                                                         k.gold.dark, k.gold.outline)),
                       k.gold.outline, 1.4);
        }
    }
    // The ears go in before the face so the face covers their inner halves.
    for (const int side : {-1, 1})
        solid(p, circlePath(c + QPointF(side * 50, -56), 17), k.gold.dark, k, 1.6);
    QPainterPath face;
    face.moveTo(c + QPointF(0, -74));
    face.cubicTo(c + QPointF(70, -74), c + QPointF(76, 10), c + QPointF(36, 62));
    face.quadTo(c + QPointF(0, 84), c + QPointF(-36, 62));
    face.cubicTo(c + QPointF(-76, 10), c + QPointF(-70, -74), c + QPointF(0, -74));
    fillStroke(p, face,
               sheen(face.boundingRect(), QColor(0xfc, 0xef, 0xc6), k.gold.light, k.gold.mid),
               k.gold.outline, 2);
    for (const int side : {-1, 1}) {
        QPainterPath eye;
        const QPointF e = c + QPointF(side * 26, -14);
        eye.moveTo(e + QPointF(-12, 0));
        eye.quadTo(e + QPointF(0, -9), e + QPointF(12, 0));
        eye.quadTo(e + QPointF(0, 6), e + QPointF(-12, 0));
        solid(p, eye, k.night, k, 1.2);
        p.setPen(roundPen(k.gold.dark, 2));
        p.drawLine(c + QPointF(side * 10, -40), c + QPointF(side * 38, -34));
    }
    QPainterPath nose;
    nose.moveTo(c + QPointF(-16, 14));
    nose.lineTo(c + QPointF(16, 14));
    nose.quadTo(c + QPointF(4, 30), c + QPointF(0, 32));
    nose.quadTo(c + QPointF(-4, 30), c + QPointF(-16, 14));
    solid(p, nose, k.gold.outline, k, 1);
    p.setPen(roundPen(k.gold.outline, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(0, 32));
    mouth.lineTo(c + QPointF(0, 44));
    mouth.moveTo(c + QPointF(-22, 48));
    mouth.quadTo(c + QPointF(-10, 52), c + QPointF(0, 44));
    mouth.quadTo(c + QPointF(10, 52), c + QPointF(22, 48));
    p.drawPath(mouth);
    // Three whisker dots on each side at x offsets 14, 21 and 28, alternating between y 38 and 43.
    for (const int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            fillStroke(p, circlePath(c + QPointF(side * (14 + i * 7), 38 + (i % 2) * 5), 1.8),
                       k.gold.outline, k.gold.outline, 0);
}

// IX The Hermit: a lantern holding a six-pointed star, a staff and a snowy peak.
void drawHermit(QPainter& p, const MajorInks& k) {
    // The peak and the staff come first so the lantern's glow and body cover them.
    QPainterPath peak;
    peak.moveTo(-160, 240);
    peak.lineTo(-20, 120);
    peak.lineTo(20, 150);
    peak.lineTo(70, 110);
    peak.lineTo(160, 200);
    peak.lineTo(160, 240);
    peak.closeSubpath();
    silver(p, peak, k, 1.4);
    QPainterPath staff;
    staff.moveTo(-96, 216);
    staff.lineTo(-64, -196);
    goldLine(p, staff, k, 9);

    const QPointF c(34, -10);
    glow(p, c, 170, k.gold.light, 140);
    // The hook runs from the staff top to a point above the lantern at x 34, where the ring at
    // (34,-136) hangs from it.
    QPainterPath hook;
    hook.moveTo(-66, -170);
    hook.quadTo(-10, -200, c.x(), -140);
    goldLine(p, hook, k, 4);
    gold(p, ringPath(c + QPointF(0, -126), 13, 7), k, 1.4);
    QPainterPath roof;
    roof.moveTo(c + QPointF(-50, -78));
    roof.lineTo(c + QPointF(0, -116));
    roof.lineTo(c + QPointF(50, -78));
    roof.closeSubpath();
    gold(p, roof, k);
    QPainterPath glass;
    glass.addRect(QRectF(c.x() - 42, c.y() - 78, 84, 140));
    // The radial gradient runs from white at the centre to gold.light at radius 80, so the glass
    // looks lit from within.
    QRadialGradient light(c, 80);
    light.setColorAt(0, QColor(255, 252, 235));
    light.setColorAt(1, k.gold.light);
    fillStroke(p, glass, light, k.gold.outline, k.line);
    p.setPen(roundPen(k.gold.dark, 4));
    p.drawLine(c + QPointF(-42, -78), c + QPointF(-42, 62));
    p.drawLine(c + QPointF(42, -78), c + QPointF(42, 62));
    p.setPen(roundPen(k.gold.mid, 2.5));
    p.drawLine(c + QPointF(-16, -78), c + QPointF(-16, 62));
    p.drawLine(c + QPointF(16, -78), c + QPointF(16, 62));
    // Two triangles pointing opposite ways are united into the six-pointed star.
    QPainterPath star = regularPolygon(c + QPointF(0, -8), 3, 30, -90);
    star = star.united(regularPolygon(c + QPointF(0, -8), 3, 30, 90));
    fillStroke(p, star, QColor(255, 255, 255), k.gold.dark, 2);
    QPainterPath base;
    base.moveTo(c + QPointF(-50, 62));
    base.lineTo(c + QPointF(50, 62));
    base.lineTo(c + QPointF(36, 84));
    base.lineTo(c + QPointF(-36, 84));
    base.closeSubpath();
    gold(p, base, k);
}

// X Wheel of Fortune: an eight-spoked wheel with a studded rim.
void drawWheel(QPainter& p, const MajorInks& k) {
    const QPointF c(0, -10);
    glow(p, c, 180, k.gold.light, 60);
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the right column and i < 2 the top row, giving (-112,-196), (112,-196),
        // (-112,186) and (112,186).
        const QPointF corner(i % 2 ? 112 : -112, i < 2 ? -196 : 186);
        gold(p, starShape(corner, 4, 22, 6), k, 1.2);
    }
    gold(p, ringPath(c, 140, 112), k, 2.4);
    p.setPen(roundPen(k.gold.dark, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 132, 132);
    p.drawEllipse(c, 120, 120);
    // Sixteen studs sit on radius 126, between the two rim circles at 120 and 132. They are offset
    // 11.25 degrees so none falls on a spoke angle (a multiple of 45), and their colours alternate
    // between crimson and sky.
    for (int i = 0; i < 16; ++i)
        solid(p, circlePath(polar(c, 126, i * 22.5 + 11.25), 4.5), i % 2 ? k.crimson : k.sky, k, 1);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 45;
        QPainterPath spoke;
        spoke.moveTo(polar(c, 24, a));
        spoke.lineTo(polar(c, 112, a));
        // Even spokes (0, 90, 180 and 270 degrees) are 9 wide; odd ones are 5.
        goldLine(p, spoke, k, i % 2 ? 5 : 9);
        gold(p, circlePath(polar(c, 112, a), 8), k, 1.4);
    }
    silver(p, ringPath(c, 64, 52), k, 1.6);
    // Four triangles on the silver hub ring at radius 58, at 22.5 + 90i degrees, between the
    // spokes.
    for (int i = 0; i < 4; ++i)
        gold(p, regularPolygon(polar(c, 58, 22.5 + i * 90), 3, 9, 22.5 + i * 90), k, 1);
    gold(p, circlePath(c, 24), k);
    solid(p, circlePath(c, 9), k.crimson, k, 1.4);
}

} // namespace

// Numbers 0 to 9 pick their card. Every other value that reaches here, 10 among them, falls to the
// default and draws the Wheel.
void drawEarlyMajor(QPainter& p, int number, const MajorInks& k) {
    switch (number) {
    case 0:
        drawFool(p, k);
        break;
    case 1:
        drawMagician(p, k);
        break;
    case 2:
        drawPriestess(p, k);
        break;
    case 3:
        drawEmpress(p, k);
        break;
    case 4:
        drawEmperor(p, k);
        break;
    case 5:
        drawHierophant(p, k);
        break;
    case 6:
        drawLovers(p, k);
        break;
    case 7:
        drawChariot(p, k);
        break;
    case 8:
        drawStrength(p, k);
        break;
    case 9:
        drawHermit(p, k);
        break;
    default:
        drawWheel(p, k);
        break;
    }
}

// majorInks is called once per emblem. Numbers of 10 and below, negatives included, go to
// drawEarlyMajor; higher numbers go to drawLateMajor.
void drawMajorEmblem(QPainter& p, int number, const SuitScheme& s) {
    const MajorInks k = majorInks(s);
    if (number <= 10)
        drawEarlyMajor(p, number, k);
    else
        drawLateMajor(p, number, k);
}

} // namespace deckgen
