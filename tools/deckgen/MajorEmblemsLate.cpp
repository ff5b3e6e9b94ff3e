/*
 * Paints Major Arcana XI to XXI with QPainter paths centred on the painter's origin, with y
 * pointing down, using the same helpers and MajorInks as the early cards. drawLateMajor maps 11 to
 * 20 to their card functions and sends every other number to drawWorld, so XXI is drawn by the
 * default branch. Each function paints back to front. Translations, rotations and clip paths are
 * set between save() and restore() so they end with the shape they serve.
 */
#include "Drawing.h"
#include "MajorKit.h"
#include "SuitEmblems.h"

#include <cmath>

namespace deckgen {

namespace {

// XI Justice: an upright sword crossing the beam of a pair of scales.
void drawJustice(QPainter& p, const MajorInks& k) {
    glow(p, QPointF(0, -100), 150, k.gold.light, 60);
    const qreal beamY = -104;
    const qreal panY = 30;
    // Cords run from each beam hook at y -96 to the pan rim at x offsets -38, 0 and 38. They are
    // drawn before the pans so the pans cover their lower ends.
    for (const int side : {-1, 1}) {
        const qreal x = side * 112;
        p.setPen(roundPen(k.gold.mid, 1.8));
        for (const qreal dx : {-38.0, 0.0, 38.0})
            p.drawLine(QPointF(x, beamY + 8), QPointF(x + dx, panY));
        QPainterPath pan;
        // Each pan is a bowl 92 wide. Its control point sits 46 below the rim, which makes the
        // curve dip 23 units, to y 53.
        pan.moveTo(x - 46, panY);
        pan.quadTo(x, panY + 46, x + 46, panY);
        pan.closeSubpath();
        gold(p, pan, k);
        gold(p, circlePath(QPointF(x, beamY + 4), 6), k, 1.2);
    }
    // The beam bows upward, with its control point 12 units above the ends.
    QPainterPath beam;
    beam.moveTo(-118, beamY);
    beam.quadTo(0, beamY - 12, 118, beamY);
    goldLine(p, beam, k, 7);
    for (const int side : {-1, 1})
        gold(p, regularPolygon(QPointF(side * 124, beamY), 4, 8, 0), k, 1.2);

    // The sword comes after the scales so the blade passes in front of the beam. Its point is at y
    // -222, it is widest (13) at -198, and it tapers to 11 at the guard.
    QPainterPath blade;
    blade.moveTo(0, -222);
    blade.lineTo(13, -198);
    blade.lineTo(11, 70);
    blade.lineTo(-11, 70);
    blade.lineTo(-13, -198);
    blade.closeSubpath();
    silver(p, blade, k);
    p.setPen(roundPen(k.silver.dark, 1.6));
    p.drawLine(QPointF(0, -196), QPointF(0, 62));
    // The pivot boss is drawn after the blade so it sits over the blade where the beam crosses it.
    gold(p, circlePath(QPointF(0, beamY), 12), k, 1.6);
    QPainterPath guard;
    guard.moveTo(-64, 66);
    guard.quadTo(0, 80, 64, 66);
    guard.quadTo(70, 78, 62, 86);
    guard.quadTo(0, 92, -62, 86);
    guard.quadTo(-70, 78, -64, 66);
    gold(p, guard, k);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(-8, 88, 16, 56), 4, 4);
    solid(p, grip, k.crimson.darker(130), k, 1.6);
    gold(p, circlePath(QPointF(0, 156), 14), k);
    solid(p, circlePath(QPointF(0, 156), 5), k.crimson, k, 1);
}

// XII The Hanged Man: a figure hanging by one foot from a living beam, crowned with light.
void drawHangedMan(QPainter& p, const MajorInks& k) {
    // Each living post has three leaves on its outer edge, angled 200 degrees on the left and -20
    // on the right.
    for (const int side : {-1, 1}) {
        QPainterPath post;
        post.addRect(QRectF(side * 112 - 9, -188, 18, 410));
        gold(p, post, k);
        for (int i = 0; i < 3; ++i)
            fillStroke(p,
                       leafPath(QPointF(side * 112 + side * 9, -120 + i * 110), 24, 7,
                                side < 0 ? 200 : -20),
                       k.leaf, k.gold.outline, 1.2);
    }
    QPainterPath beam;
    beam.addRect(QRectF(-134, -204, 268, 20));
    gold(p, beam, k);
    for (const int side : {-1, 1})
        fillStroke(p, leafPath(QPointF(side * 60, -204), 22, 7, side < 0 ? -110 : -70), k.leaf,
                   k.gold.outline, 1.2);
    // The rope falls from the beam's underside at y -184 to the knot at the foot, at -136.
    p.setPen(roundPen(k.gold.light, 3));
    p.drawLine(QPointF(0, -184), QPointF(0, -138));

    // The figure hangs head down, with the feet near the beam and the head at y 118. The halo's
    // glow and rays are drawn first so the limbs and body cover them.
    const QPointF head(0, 118);
    glow(p, head, 90, k.gold.light, 150);
    rays(p, head, 34, 62, 16, k);
    const QColor robe = k.sky.darker(110);
    // limb draws the path twice: first with an outline pen, then with the colour pen 3 units
    // narrower, leaving a 1.5-unit dark edge on each side. It clears the brush so the open path is
    // not filled.
    auto limb = [&](const QPainterPath& path, qreal width, const QColor& colour) {
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(k.gold.outline, width + 3));
        p.drawPath(path);
        p.setPen(roundPen(colour, width));
        p.drawPath(path);
    };
    // The bent leg lies behind the straight one, which is painted after it.
    QPainterPath bentLeg;
    bentLeg.moveTo(8, -18);
    bentLeg.lineTo(48, -72);
    bentLeg.lineTo(6, -104);
    limb(bentLeg, 16, k.crimson);
    QPainterPath straightLeg;
    straightLeg.moveTo(0, -132);
    straightLeg.lineTo(0, -10);
    limb(straightLeg, 17, k.crimson.lighter(115));
    QPainterPath arms;
    arms.moveTo(-26, 78);
    arms.lineTo(-46, 36);
    arms.lineTo(-8, 30);
    arms.moveTo(26, 78);
    arms.lineTo(46, 36);
    arms.lineTo(8, 30);
    // The arms are drawn before the body so the torso covers their inner ends at y 30.
    limb(arms, 11, robe.lighter(120));
    QPainterPath body;
    body.moveTo(-22, -18);
    body.lineTo(22, -18);
    body.lineTo(30, 84);
    body.lineTo(-30, 84);
    body.closeSubpath();
    fillStroke(p, body, verticalGradient(body.boundingRect(), robe.lighter(140), robe),
               k.gold.outline, k.line);
    p.setPen(roundPen(k.gold.mid, 3));
    p.drawLine(QPointF(-26, 4), QPointF(26, 4));
    gold(p, circlePath(QPointF(0, -136), 9), k, 1.2);
    fillStroke(p, circlePath(head, 26), QColor(0xf4, 0xe4, 0xc4), k.gold.outline, 2);
    p.setPen(roundPen(k.gold.dark, 1.6));
    // Angles are in sixteenths of a degree. The span from 200 to 340 traces the lower arc of each
    // small ellipse, giving closed eyes.
    p.drawArc(QRectF(-14, 108, 10, 8), 200 * 16, 140 * 16);
    p.drawArc(QRectF(4, 108, 10, 8), 200 * 16, 140 * 16);
}

// XIII Death: a scythe behind a five-petalled white rose, and a sun setting between towers.
void drawDeath(QPainter& p, const MajorInks& k) {
    // Sun, then towers, then scythe, then rose, each layer covering the one before it.
    const QPointF sun(0, 214);
    glow(p, sun, 120, k.gold.light, 90);
    gold(p, circlePath(sun, 46), k);
    for (const int side : {-1, 1}) {
        QPainterPath tower;
        tower.addRect(QRectF(side * 92 - 18, 120, 36, 110));
        tower.addRect(QRectF(side * 92 - 22, 110, 44, 14));
        solid(p, tower.simplified(), k.night.lighter(150), k, 1.6);
        solid(p, ellipsePath(QPointF(side * 92, 150), 5, 9), k.gold.light, k, 1);
    }
    QPainterPath snath;
    snath.moveTo(-118, 190);
    snath.lineTo(76, -196);
    goldLine(p, snath, k, 9);
    QPainterPath blade;
    blade.moveTo(84, -200);
    // The blade is two cubics: the outer edge sweeps from the snath top out to (-130,-150), and
    // the inner edge returns closer in, leaving a crescent-shaped blade.
    blade.cubicTo(20, -250, -80, -230, -130, -150);
    blade.cubicTo(-70, -196, 10, -204, 70, -176);
    blade.closeSubpath();
    silver(p, blade, k);

    const QPointF c(4, 40);
    // Five green sepals at -54, 18, 90, 162 and 234 degrees, behind the petals.
    for (int i = 0; i < 5; ++i) {
        const qreal a = -90 + i * 72 + 36;
        fillStroke(p, leafPath(c, 112, 26, a), k.leaf, k.gold.outline, 1.4);
    }
    // The outer petals lie on radius 40 at -90 + 72i. The inner ones that follow lie on radius 20,
    // offset 36 degrees, so each sits between two outer petals.
    for (int i = 0; i < 5; ++i) {
        const QPointF at = polar(c, 40, -90 + i * 72);
        fillStroke(p, circlePath(at, 40), QColor(0xfb, 0xf6, 0xec), k.silver.outline, 1.8);
    }
    for (int i = 0; i < 5; ++i) {
        const QPointF at = polar(c, 20, -54 + i * 72);
        fillStroke(p, circlePath(at, 22), QColor(0xf2, 0xec, 0xde), k.silver.outline, 1.4);
    }
    gold(p, circlePath(c, 16), k, 1.4);
    // Eight stamens on radius 8 ring the gold centre.
    for (int i = 0; i < 8; ++i)
        solid(p, circlePath(polar(c, 8, i * 45), 2.4), k.gold.dark, k, 0);
}

// XIV Temperance: water flowing from a high cup into a low one, a path to a rising sun.
void drawTemperance(QPainter& p, const MajorInks& k) {
    const QPointF sun(0, 206);
    glow(p, sun, 100, k.gold.light, 100);
    rays(p, sun, 40, 70, 14, k, -180);
    gold(p, circlePath(sun, 38), k);
    gold(p, regularPolygon(QPointF(0, -196), 3, 24, -90), k, 1.4);
    p.setPen(roundPen(k.gold.mid, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-24, -196 - 4, 48, 32));

    // The stream is stroked three times, at widths 16, 12 and 3: an outline, then the water, then
    // a white highlight.
    QPainterPath stream;
    stream.moveTo(-46, -116);
    stream.cubicTo(-10, -110, 70, -60, 58, 50);
    QColor water = k.sky.lighter(130);
    p.setPen(roundPen(k.silver.outline, 16));
    p.drawPath(stream);
    p.setPen(roundPen(water, 12));
    p.drawPath(stream);
    p.setPen(roundPen(QColor(255, 255, 255, 200), 3));
    p.drawPath(stream);
    // Five drops at t 0.2 to 0.8 along the stream, each shifted 20 left and 8 down from it.
    for (int i = 0; i < 5; ++i) {
        const QPointF at = stream.pointAtPercent(0.2 + i * 0.15) + QPointF(-20, 8);
        fillStroke(p, dropPath(at, 12), water, k.silver.outline, 1);
    }
    // The same emblem, suit 1, is drawn twice in an 84 × 116 box centred on its origin. The first
    // is tipped 58 degrees at (-64,-104), near the stream's start. The second is nearly upright at
    // (62,96), with its top at about y 38, under the stream's end at (58,50).
    p.save();
    p.translate(-64, -104);
    p.rotate(58);
    drawSuitEmblem(p, 1, QRectF(-42, -58, 84, 116), k.gold, k.silver);
    p.restore();
    p.save();
    p.translate(62, 96);
    p.rotate(-8);
    drawSuitEmblem(p, 1, QRectF(-42, -58, 84, 116), k.gold, k.silver);
    p.restore();
}

// XV The Devil: great horns around a reversed pentagram, and chains from an altar.
void drawDevil(QPainter& p, const MajorInks& k) {
    for (const int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(side * 30, -60);
        horn.cubicTo(side * 110, -70, side * 140, -140, side * 108, -222);
        horn.cubicTo(side * 112, -150, side * 70, -110, side * 20, -100);
        horn.closeSubpath();
        gold(p, horn, k);
        p.setPen(roundPen(k.gold.dark, 1.6));
        // Five grooves join the point at t = 0.075i on the horn's outer edge to the point at 1 -
        // 0.075i on its return edge, so each groove crosses the horn.
        for (int i = 1; i < 6; ++i) {
            const QPointF a = horn.pointAtPercent(i * 0.075);
            const QPointF b = horn.pointAtPercent(1 - i * 0.075);
            p.drawLine(a, b);
        }
    }
    const QPointF c(0, -46);
    glow(p, c, 110, k.crimson, 110);
    gold(p, ringPath(c, 74, 62), k);
    QPainterPath star = starPolygon(c, 5, 2, 62, 90);
    p.setBrush(Qt::NoBrush);
    // The pentagram is stroked twice with no fill: an 8-wide outline under a 5-wide crimson line.
    p.setPen(roundPen(k.gold.outline, 8));
    p.drawPath(star);
    p.setPen(roundPen(k.crimson.lighter(140), 5));
    p.drawPath(star);

    QPainterPath altar;
    altar.addRect(QRectF(-58, 70, 116, 62));
    altar.addRect(QRectF(-70, 60, 140, 14));
    solid(p, altar.simplified(), k.night.lighter(130), k);
    gold(p, ringPath(QPointF(0, 104), 14, 8), k, 1.4);
    for (const int side : {-1, 1}) {
        QPainterPath chain;
        chain.moveTo(0, 112);
        chain.quadTo(side * 40, 230, side * 126, 196);
        // Thirteen links sit at t = 0, 1/12, ..., 1. Each is rotated by the negated curve angle so
        // it lies along the chain; odd links are rings and even ones flat ovals.
        for (int i = 0; i <= 12; ++i) {
            const qreal t = i / 12.0;
            const QPointF at = chain.pointAtPercent(t);
            const qreal a = chain.angleAtPercent(t);
            p.save();
            p.translate(at);
            p.rotate(-a);
            if (i % 2)
                gold(p, ringPath(QPointF(0, 0), 8, 4), k, 1.2);
            else
                gold(p, ellipsePath(QPointF(0, 0), 8, 3), k, 1.2);
            p.restore();
        }
    }
}

// XVI The Tower: struck by lightning, its crown thrown off, flames at its windows.
void drawTower(QPainter& p, const MajorInks& k) {
    QPainterPath rock;
    rock.moveTo(-150, 240);
    rock.lineTo(-110, 196);
    rock.lineTo(-40, 186);
    rock.lineTo(60, 190);
    rock.lineTo(130, 206);
    rock.lineTo(160, 240);
    rock.closeSubpath();
    solid(p, rock, k.night.lighter(170), k);
    QPainterPath tower;
    tower.moveTo(-64, 196);
    tower.lineTo(-50, -78);
    tower.lineTo(-38, -96);
    tower.lineTo(-26, -78);
    tower.lineTo(-12, -100);
    tower.lineTo(4, -72);
    tower.lineTo(20, -88);
    tower.lineTo(50, -70);
    tower.lineTo(64, 196);
    tower.closeSubpath();
    silver(p, tower, k);
    // The brickwork is clipped to the tower outline. Rows run every 20 units from y -70 down to
    // 190, with joints 28 apart shifted 14 on odd rows for a staggered bond.
    p.save();
    p.setClipPath(tower);
    p.setPen(roundPen(k.silver.dark, 1.2));
    for (int row = 0; row < 14; ++row) {
        const qreal y = -70 + row * 20;
        p.drawLine(QPointF(-80, y), QPointF(80, y));
        for (int col = 0; col < 6; ++col) {
            const qreal x = -70 + col * 28 + (row % 2) * 14;
            p.drawLine(QPointF(x, y), QPointF(x, y + 20));
        }
    }
    p.restore();
    const QPointF windows[3] = {{0, -30}, {-24, 60}, {24, 110}};
    for (const QPointF& w : windows) {
        QPainterPath win;
        win.moveTo(w + QPointF(-10, 22));
        win.lineTo(w + QPointF(-10, 0));
        // arcTo starts at 180 degrees and sweeps -180, running clockwise over the top from the
        // left side to the right. This gives a round-headed window 20 wide.
        win.arcTo(QRectF(w.x() - 10, w.y() - 10, 20, 20), 180, -180);
        win.lineTo(w + QPointF(10, 22));
        win.closeSubpath();
        solid(p, win, k.night, k, 1.6);
        // A flame drop rises over each window.
        fillStroke(p, dropPath(w + QPointF(0, -4), 26), k.crimson.lighter(130), k.gold.outline,
                   1.2);
    }
    // The crown is built at the origin, then moved to (82,-150) and tilted 28 degrees, so it
    // appears thrown off to the upper right.
    p.save();
    p.translate(82, -150);
    p.rotate(28);
    QPainterPath crown;
    crown.moveTo(-36, 16);
    crown.lineTo(-40, -20);
    crown.lineTo(-20, 0);
    crown.lineTo(0, -28);
    crown.lineTo(20, 0);
    crown.lineTo(40, -20);
    crown.lineTo(36, 16);
    crown.closeSubpath();
    gold(p, crown, k);
    for (const qreal x : {-40.0, 0.0, 40.0})
        gold(p, circlePath(QPointF(x, x == 0 ? -30 : -22), 5), k, 1);
    p.restore();

    QPainterPath bolt;
    bolt.moveTo(-100, -232);
    bolt.lineTo(-54, -170);
    bolt.lineTo(-70, -165);
    bolt.lineTo(-26, -112);
    bolt.lineTo(-40, -108);
    bolt.lineTo(-4, -70);
    bolt.lineTo(-54, -116);
    bolt.lineTo(-40, -120);
    bolt.lineTo(-86, -172);
    bolt.lineTo(-70, -177);
    bolt.lineTo(-116, -226);
    bolt.closeSubpath();
    // The glow goes down before the bolt so the bolt stays bright on top of it.
    glow(p, QPointF(-50, -150), 100, k.gold.light, 140);
    fillStroke(p, bolt, QColor(0xff, 0xfa, 0xe6), k.gold.dark, 1.8);
    Sprinkle sparks(16);
    // Up to 14 sparks are placed. Any that lands within 76 units of the centre line is skipped,
    // keeping sparks clear of the tower (x -64 to 64), so fewer may be drawn.
    for (int i = 0; i < 14; ++i) {
        const QPointF at(sparks.range(-140, 140), sparks.range(-130, 170));
        if (std::abs(at.x()) < 76) continue;
        fillStroke(p, dropPath(at, 18), k.gold.mid, k.gold.outline, 1.2);
    }
}

// XVII The Star: a great eight-pointed star, seven small ones, and still water.
void drawStar(QPainter& p, const MajorInks& k) {
    const QPointF c(0, -80);
    glow(p, c, 170, k.gold.light, 110);
    gold(p, starShape(c, 8, 100, 34), k);
    // The inner star is rotated by -90 + 22.5, half the 45-degree spacing of eight points, and
    // painted pale over the gold one.
    fillStroke(p, starShape(c, 8, 56, 22, -90 + 22.5), QColor(0xfd, 0xf8, 0xea), k.gold.dark, 1.6);
    // Seven small stars: three mirrored pairs, plus one on the centre line at (0,62).
    const QPointF small[7] = {{-112, -190}, {112, -190}, {-128, -74}, {128, -74},
                              {-104, 36},   {104, 36},   {0, 62}};
    for (const QPointF& s : small) {
        glow(p, s, 30, k.gold.light, 90);
        gold(p, starShape(s, 8, 20, 7), k, 1.2);
    }
    QPainterPath pool;
    pool.addRect(QRectF(-160, 112, 320, 130));
    // The water gradient and the waves are clipped to the pool rectangle, y 112 to 242. The waves'
    // box overhangs it on both sides.
    p.save();
    p.setClipPath(pool);
    QLinearGradient water(QPointF(0, 112), QPointF(0, 240));
    water.setColorAt(0, k.sky.darker(160));
    water.setColorAt(1, k.night);
    p.fillPath(pool, water);
    waves(p, QRectF(-170, 120, 340, 110), 6, k);
    p.restore();
    p.setPen(roundPen(k.gold.mid, 2));
    p.drawLine(QPointF(-160, 112), QPointF(160, 112));
    // The reflections of the star shrink downward: radius 10, 8 and 6 at y 150, 178 and 206.
    for (int i = 0; i < 3; ++i)
        gold(p, starShape(QPointF(0, 150 + i * 28), 4, 10 - i * 2, 3), k, 0.8);
}

// XVIII The Moon: a moon shedding drops between two towers over a pool.
void drawMoon(QPainter& p, const MajorInks& k) {
    const QPointF c(0, -130);
    glow(p, c, 150, k.silver.light, 90);
    rays(p, c, 72, 96, 24, k);
    silver(p, circlePath(c, 70), k);
    // A gold crescent lies on the silver disc. It is the disc minus a circle shifted 30 right and
    // 6 up.
    QPainterPath crescent = circlePath(c, 70).subtracted(circlePath(c + QPointF(30, -6), 62));
    gold(p, crescent, k, 1.6);
    for (int i = 0; i < 9; ++i) {
        const qreal x = -80 + i * 20;
        // The drops fan across x -80 to 80. y cycles with i % 3 and rises toward the middle, so
        // drop 0 sits at -20 and drop 4 at -14.
        const qreal y = -36 + (i % 3) * 22 + std::abs(i - 4) * 4;
        fillStroke(p, dropPath(QPointF(x, y), 20), k.gold.light, k.gold.outline, 1.2);
    }
    for (const int side : {-1, 1}) {
        QPainterPath tower;
        tower.addRect(QRectF(side * 112 - 22, 50, 44, 150));
        tower.addRect(QRectF(side * 112 - 28, 40, 56, 14));
        solid(p, tower.simplified(), k.night.lighter(160), k);
        // Three merlons stand on each tower top.
        for (int i = -1; i <= 1; ++i)
            solid(p, rectPath(QRectF(side * 112 + i * 18 - 6, 28, 12, 14)), k.night.lighter(160), k,
                  1.4);
        solid(p, ellipsePath(QPointF(side * 112, 96), 6, 11), k.gold.light, k, 1.2);
    }
    // A winding path narrowing towards the horizon.
    QPainterPath road;
    // The road is a closed band that narrows to a point at (0,56) on the horizon.
    road.moveTo(-26, 240);
    road.cubicTo(-30, 190, 30, 170, 8, 130);
    road.cubicTo(-8, 100, 6, 76, 0, 56);
    road.cubicTo(12, 76, 4, 100, 20, 128);
    road.cubicTo(46, 170, 20, 200, 26, 240);
    road.closeSubpath();
    fillStroke(p, road, verticalGradient(road.boundingRect(), k.silver.dark, k.silver.light),
               k.gold.outline, 1.4);
    QPainterPath pool;
    pool.addEllipse(QPointF(0, 226), 150, 26);
    solid(p, pool, k.sky.darker(160), k, 1.6);
    // The waves are clipped to the pool ellipse.
    p.save();
    p.setClipPath(pool);
    waves(p, QRectF(-160, 206, 320, 40), 3, k);
    p.restore();
}

// XIX The Sun: a smiling sun with straight and wavy rays over sunflowers and a wall.
void drawSun(QPainter& p, const MajorInks& k) {
    const QPointF c(0, -60);
    glow(p, c, 190, k.gold.light, 120);
    // Twenty-four rays every 15 degrees, starting at the top. Even ones are straight triangles 10
    // degrees wide from radius 84 to 146. Odd ones are wavy lines of four curves out to radius
    // 134, their control points swinging 4 degrees to either side.
    for (int i = 0; i < 24; ++i) {
        const qreal a = -90 + i * 15;
        if (i % 2 == 0) {
            QPainterPath ray;
            ray.moveTo(polar(c, 84, a - 5));
            ray.lineTo(polar(c, 146, a));
            ray.lineTo(polar(c, 84, a + 5));
            ray.closeSubpath();
            gold(p, ray, k, 1.4);
        } else {
            QPainterPath wavy;
            wavy.moveTo(polar(c, 86, a));
            for (int j = 1; j <= 4; ++j) {
                const QPointF to = polar(c, 86 + j * 12, a);
                const QPointF mid = polar(c, 80 + j * 12, a + (j % 2 ? 4 : -4));
                wavy.quadTo(mid, to);
            }
            goldLine(p, wavy, k, 3);
        }
    }
    // The disc is painted after the rays so it covers their inner ends.
    gold(p, circlePath(c, 84), k, 2.6);
    p.setPen(roundPen(k.gold.outline, 3));
    p.setBrush(Qt::NoBrush);
    // Angles are again in sixteenths of a degree. The eyes and mouth are lower arcs, spanning 200
    // to 340 and 210 to 330 degrees.
    p.drawArc(QRectF(c.x() - 42, c.y() - 24, 28, 18), 200 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() + 14, c.y() - 24, 28, 18), 200 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() - 30, c.y() - 6, 60, 44), 210 * 16, 120 * 16);
    p.drawLine(c + QPointF(0, -10), c + QPointF(-4, 12));
    for (const int side : {-1, 1})
        solid(p, circlePath(c + QPointF(side * 42, 14), 9), QColor(0xf2, 0x9a, 0x6a, 150), k, 0);

    // Four sunflowers at x -108, -36, 36 and 108, each with twelve petals every 30 degrees.
    for (int i = 0; i < 4; ++i) {
        const QPointF flower(-108 + i * 72, 130);
        p.setPen(roundPen(k.leaf.darker(140), 4));
        p.drawLine(flower, flower + QPointF(0, 40));
        for (int j = 0; j < 12; ++j)
            gold(p, leafPath(flower, 26, 6, j * 30), k, 1);
        solid(p, circlePath(flower, 11), k.gold.outline.lighter(130), k, 1.2);
    }
    QPainterPath wall;
    wall.addRect(QRectF(-160, 168, 320, 80));
    solid(p, wall, k.silver.mid.darker(110), k);
    // Bricks 40 by 20, staggered 20 on odd rows and clipped to the wall.
    p.save();
    p.setClipPath(wall);
    p.setPen(roundPen(k.silver.outline, 1.4));
    for (int row = 0; row < 4; ++row) {
        const qreal y = 168 + row * 20;
        p.drawLine(QPointF(-160, y), QPointF(160, y));
        for (int col = 0; col < 10; ++col) {
            const qreal x = -160 + col * 40 + (row % 2) * 20;
            p.drawLine(QPointF(x, y), QPointF(x, y + 20));
        }
    }
    p.restore();
}

// XX Judgement: a trumpet with a banner sounding from the clouds over the mountains.
void drawJudgement(QPainter& p, const MajorInks& k) {
    QPainterPath peaks;
    peaks.moveTo(-160, 240);
    peaks.lineTo(-110, 140);
    peaks.lineTo(-70, 180);
    peaks.lineTo(-20, 110);
    peaks.lineTo(40, 190);
    peaks.lineTo(90, 130);
    peaks.lineTo(160, 220);
    peaks.lineTo(160, 240);
    peaks.closeSubpath();
    silver(p, peaks, k, 1.6);
    const QPointF bell(-46, -10);
    // Nine translucent beams, alpha 90 and 240 long, fan from the bell between 98 and 182 degrees.
    // The glow follows so it brightens their common point.
    for (int i = 0; i < 9; ++i) {
        const qreal a = 100 + i * 10;
        QPainterPath ray;
        ray.moveTo(bell);
        ray.lineTo(polar(bell, 240, a - 2));
        ray.lineTo(polar(bell, 240, a + 2));
        ray.closeSubpath();
        QColor c = k.gold.light;
        c.setAlpha(90);
        fillStroke(p, ray, c, c, 0);
    }
    glow(p, bell, 110, k.gold.light, 110);

    QPainterPath cloud;
    cloud.moveTo(-170, -150);
    const qreal bumps[7][2] = {{-140, -190}, {-96, -214}, {-50, -200}, {-6, -226},
                               {44, -206},   {92, -222},  {140, -188}};
    QPointF from(-170, -150);
    // Each bump is a quadratic whose control point is the midpoint of the previous and next
    // points, lifted 26. The cloud's top therefore billows between the seven peaks, and two more
    // curves bring it back along its base.
    for (const auto& b : bumps) {
        const QPointF to(b[0], b[1]);
        cloud.quadTo((from + to) / 2 + QPointF(0, -26), to);
        from = to;
    }
    cloud.quadTo(QPointF(180, -180), QPointF(170, -130));
    cloud.quadTo(QPointF(0, -110), QPointF(-170, -150));
    cloud.closeSubpath();
    silver(p, cloud, k, 1.8);

    QPainterPath trumpet;
    trumpet.moveTo(110, -176);
    trumpet.lineTo(116, -168);
    trumpet.lineTo(-30, -6);
    trumpet.lineTo(-60, -30);
    trumpet.closeSubpath();
    gold(p, trumpet, k);
    // The bell opening is turned 42 degrees (-48 + 90), across the trumpet. The trumpet rises from
    // about (-45,-18) to (113,-172), a slope of roughly -44 degrees.
    p.save();
    p.translate(bell);
    p.rotate(-48 + 90);
    gold(p, ellipsePath(QPointF(0, 0), 30, 11), k);
    solid(p, ellipsePath(QPointF(0, 0), 20, 6), k.gold.outline, k, 1);
    p.restore();
    // Banner with a cross hanging from the trumpet.
    QPainterPath flag;
    flag.moveTo(20, -74);
    flag.lineTo(76, -136);
    flag.lineTo(106, -40);
    flag.lineTo(84, -52);
    flag.lineTo(66, -10);
    flag.closeSubpath();
    fillStroke(p, flag, QColor(0xf8, 0xf2, 0xe2), k.gold.outline, k.line);
    // The crimson cross is two 10-wide strokes clipped to the banner, so their ends follow the
    // banner's edge.
    p.save();
    p.setClipPath(flag);
    p.setPen(QPen(k.crimson, 10));
    p.drawLine(QPointF(36, -108), QPointF(98, -34));
    p.drawLine(QPointF(40, -46), QPointF(96, -100));
    p.restore();
}

// XXI The World: a laurel wreath tied with ribbons round a globe, stars at the corners.
void drawWorld(QPainter& p, const MajorInks& k) {
    for (int i = 0; i < 4; ++i) {
        const QPointF corner(i % 2 ? 120 : -120, i < 2 ? -196 : 196);
        glow(p, corner, 34, k.gold.light, 80);
        gold(p, starShape(corner, 4, 22, 7), k, 1.2);
        gold(p, circlePath(corner, 6), k, 1);
    }
    const QPointF c(0, 0);
    glow(p, c, 160, k.gold.light, 60);
    const qreal rx = 108, ry = 178;
    // Forty steps go round an ellipse with half-axes 108 and 178. Steps where |sin t| exceeds
    // 0.985 (i = 9, 10, 11, 29, 30 and 31) are skipped, leaving room for the ribbon knots at (0,
    // ±178).
    for (int i = 0; i < 40; ++i) {
        const qreal t = i / 40.0 * 2 * 3.14159265;
        if (std::abs(std::sin(t)) > 0.985) continue;
        const QPointF at(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
        // The tangent is the derivative of the ellipse point. Its angle in degrees sets a green
        // leaf 30 degrees to one side and a gold leaf, turned 180, on the other.
        const QPointF tangent(-rx * std::sin(t), ry * std::cos(t));
        const qreal a = std::atan2(tangent.y(), tangent.x()) * 180 / 3.14159265;
        fillStroke(p, leafPath(at, 26, 7, a + 30), k.leaf, k.gold.outline, 1.1);
        gold(p, leafPath(at, 26, 7, a - 30 + 180), k, 1.1);
    }
    // Each knot gets two crimson loops and two tails. The tails are stroked outline first, then
    // colour, and side sets their vertical sense so they point away from the wreath.
    for (const int side : {-1, 1}) {
        const QPointF knot(0, side * ry);
        for (const int dir : {-1, 1}) {
            QPainterPath loop;
            loop.moveTo(knot);
            loop.cubicTo(knot + QPointF(dir * 40, -26), knot + QPointF(dir * 44, 26), knot);
            fillStroke(p, loop, k.crimson, k.gold.outline, 1.6);
            QPainterPath tail;
            tail.moveTo(knot);
            tail.quadTo(knot + QPointF(dir * 20, side * 30), knot + QPointF(dir * 30, side * 46));
            p.setBrush(Qt::NoBrush);
            p.setPen(roundPen(k.gold.outline, 7));
            p.drawPath(tail);
            p.setPen(roundPen(k.crimson, 4.5));
            p.drawPath(tail);
        }
        gold(p, circlePath(knot, 7), k, 1.2);
    }
    const QPointF globe(0, 0);
    // The sea gradient's centre at (-24,-24) lines up with the white highlight drawn last at
    // (-20,-22).
    QRadialGradient sea(globe + QPointF(-24, -24), 100);
    sea.setColorAt(0, k.sky.lighter(150));
    sea.setColorAt(1, k.sky.darker(170));
    fillStroke(p, circlePath(globe, 62), sea, k.gold.outline, 2.4);
    // The meridians and parallels are clipped to the globe.
    p.save();
    p.setClipPath(circlePath(globe, 62));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(k.gold.mid, 1.6));
    for (const qreal w : {20.0, 44.0})
        p.drawEllipse(globe, w, 62);
    p.drawLine(globe + QPointF(0, -62), globe + QPointF(0, 62));
    for (const qreal y : {-36.0, 0.0, 36.0})
        p.drawLine(globe + QPointF(-62, y), globe + QPointF(62, y));
    p.restore();
    glow(p, globe + QPointF(-20, -22), 30, QColor(255, 255, 255), 90);
}

} // namespace

// Numbers 11 to 20 pick their card. Every other value falls to the default and draws the World.
void drawLateMajor(QPainter& p, int number, const MajorInks& k) {
    switch (number) {
    case 11:
        drawJustice(p, k);
        break;
    case 12:
        drawHangedMan(p, k);
        break;
    case 13:
        drawDeath(p, k);
        break;
    case 14:
        drawTemperance(p, k);
        break;
    case 15:
        drawDevil(p, k);
        break;
    case 16:
        drawTower(p, k);
        break;
    case 17:
        drawStar(p, k);
        break;
    case 18:
        drawMoon(p, k);
        break;
    case 19:
        drawSun(p, k);
        break;
    case 20:
        drawJudgement(p, k);
        break;
    default:
        drawWorld(p, k);
        break;
    }
}

} // namespace deckgen
