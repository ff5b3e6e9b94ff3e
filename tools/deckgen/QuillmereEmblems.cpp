#include "QuillmereEmblems.h"

#include "CardCatalog.h"
#include "Drawing.h"

#include <array>
#include <cmath>

namespace deckgen {

namespace {

// One Major Arcanum's rosette, built up in layers from the centre outwards.
struct Rosette {
    int petals;      // lens-shaped petals round the centre (0: none)
    int star;        // points of the star polygon (0: none)
    int step;        // its step: 1 draws a plain polygon, 2 or more a star
    int rings;       // concentric circles between core and rim
    int dots;        // beads on the rim
    int core;        // figure in the middle, see drawCore
    bool accentStar; // the star is filled with the accent colour
    qreal turn;      // rotation of the whole rosette in degrees
};

// Chosen so that no two cards share their outline at a glance.
constexpr std::array<Rosette, 22> kRosettes{{
    {0, 0, 1, 0, 0, 13, false, 0},   // 0  a step off the edge
    {0, 0, 1, 1, 1, 0, false, 0},    // I  one bead, one ring, a dot
    {0, 0, 1, 4, 0, 8, false, 0},    // II rings of sound round a point
    {6, 0, 1, 0, 6, 6, false, 0},    // III petals and a spiral
    {0, 3, 1, 1, 3, 2, true, 180},   // IV a turned triangle
    {0, 0, 1, 2, 0, 7, false, 0},    // V  rings round nothing
    {2, 0, 1, 0, 2, 9, false, 90},   // VI two petals, two circles
    {0, 0, 1, 1, 12, 5, false, 0},   // VII an eye
    {5, 5, 2, 0, 5, 0, true, 0},     // VIII a pentagram in a flower
    {0, 0, 1, 0, 1, 1, false, 0},    // IX a lone circle
    {8, 0, 1, 1, 8, 6, false, 22.5}, // X  a turning spiral
    {0, 4, 1, 1, 4, 10, true, 45},   // XI a broken square
    {0, 3, 1, 2, 0, 5, false, 0},    // XII an eye in a triangle
    {12, 0, 1, 1, 0, 6, false, 0},   // XIII twelve petals and a spiral
    {0, 6, 2, 1, 6, 0, true, 0},     // XIV two interlaced triangles
    {0, 4, 1, 4, 16, 3, false, 0},   // XV squares within rings
    {0, 0, 1, 0, 0, 11, false, 0},   // XVI a bolt through the circle
    {0, 0, 1, 1, 0, 12, false, 0},   // XVII a crescent and stillness
    {7, 7, 3, 0, 7, 6, false, 0},    // XVIII a seven-fold star
    {16, 0, 1, 0, 0, 0, false, 0},   // XIX a flower of sixteen petals
    {0, 8, 3, 1, 8, 4, true, 0},     // XX an eight-fold star
    {24, 0, 1, 2, 24, 1, false, 0},  // XXI a full crown of petals
}};

QPen inkPen(const QuillInks& k, qreal width) {
    return roundPen(k.ink, width);
}

void drawSpiral(QPainter& p, qreal r, const QuillInks& k) {
    QPainterPath spiral;
    constexpr int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = static_cast<qreal>(i) / steps;
        const QPointF at = polar(QPointF(0, 0), r * t, -90 + 360 * 2.5 * t);
        if (i == 0)
            spiral.moveTo(at);
        else
            spiral.lineTo(at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(k, 2.4));
    p.drawPath(spiral);
}

void drawCore(QPainter& p, int core, const QuillInks& k) {
    const QPointF c(0, 0);
    switch (core) {
    case 0:
        fillStroke(p, circlePath(c, 9), k.accent, k.ink, 1.6);
        break;
    case 1:
        fillStroke(p, circlePath(c, 26), k.paper, k.ink, 2.4);
        fillStroke(p, circlePath(c, 6), k.accent, k.ink, 0);
        break;
    case 2:
        fillStroke(p, regularPolygon(c, 3, 30, 90), k.paper, k.ink, 2.4);
        fillStroke(p, circlePath(c, 5), k.ink, k.ink, 0);
        break;
    case 3:
        fillStroke(p, regularPolygon(c, 4, 30, 45), k.paper, k.ink, 2.4);
        fillStroke(p, regularPolygon(c, 4, 16, 0), k.accent, k.ink, 1.4);
        break;
    case 4:
        fillStroke(p, regularPolygon(c, 6, 28, 0), k.paper, k.ink, 2.4);
        fillStroke(p, circlePath(c, 8), k.accent, k.ink, 1.4);
        break;
    case 5: {
        QPainterPath eye;
        eye.moveTo(-44, 0);
        eye.quadTo(0, -36, 44, 0);
        eye.quadTo(0, 36, -44, 0);
        fillStroke(p, eye, k.paper, k.ink, 2.6);
        fillStroke(p, circlePath(c, 14), k.accent, k.ink, 2);
        fillStroke(p, circlePath(c, 5), k.ink, k.ink, 0);
        break;
    }
    case 6:
        drawSpiral(p, 34, k);
        break;
    case 8:
        fillStroke(p, circlePath(c, 6), k.accent, k.ink, 1.2);
        break;
    case 9:
        for (const int side : {-1, 1})
            fillStroke(p, circlePath(QPointF(side * 16, 0), 26), Qt::NoBrush, k.ink, 2.4);
        fillStroke(p, circlePath(c, 6), k.accent, k.ink, 1.2);
        break;
    case 10: {
        // A square broken open by a ray.
        p.setBrush(Qt::NoBrush);
        p.setPen(inkPen(k, 3));
        QPainterPath square;
        square.moveTo(-10, -40);
        square.lineTo(-40, -40);
        square.lineTo(-40, 40);
        square.lineTo(40, 40);
        square.lineTo(40, 10);
        p.drawPath(square);
        QPainterPath ray;
        ray.moveTo(-6, 6);
        ray.lineTo(60, -60);
        p.setPen(roundPen(k.accent, 5));
        p.drawPath(ray);
        break;
    }
    case 11: {
        QPainterPath bolt;
        bolt.moveTo(-30, -110);
        bolt.lineTo(14, -20);
        bolt.lineTo(-10, -14);
        bolt.lineTo(34, 110);
        bolt.lineTo(-24, 2);
        bolt.lineTo(0, -6);
        bolt.lineTo(-46, -104);
        bolt.closeSubpath();
        fillStroke(p, bolt, k.accent, k.ink, 2);
        break;
    }
    case 12: {
        QPainterPath crescent = circlePath(QPointF(0, -26), 40);
        crescent = crescent.subtracted(circlePath(QPointF(16, -34), 36));
        fillStroke(p, crescent, k.accent, k.ink, 2);
        p.setPen(inkPen(k, 2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(-50 + i * 10, 36 + i * 14), QPointF(50 - i * 10, 36 + i * 14));
        break;
    }
    case 13: {
        // A level line that ends, and beads falling away from its end.
        p.setPen(inkPen(k, 2.6));
        p.drawLine(QPointF(-112, 20), QPointF(30, 20));
        p.setPen(inkPen(k, 1.2));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(-100 + i * 34, 20), QPointF(-112 + i * 34, 34));
        for (int i = 0; i < 5; ++i)
            fillStroke(p, circlePath(QPointF(46 + i * 14, 8 + i * i * 6), 7 - i),
                       i == 0 ? k.accent : k.ink, k.ink, 0);
        QPainterPath sun = circlePath(QPointF(40, -60), 22);
        fillStroke(p, sun, Qt::NoBrush, k.ink, 2);
        for (int i = 0; i < 12; ++i)
            p.drawLine(polar(QPointF(40, -60), 28, i * 30), polar(QPointF(40, -60), 36, i * 30));
        break;
    }
    default:
        break;
    }
}

void drawRosette(QPainter& p, const Rosette& r, const QuillInks& k) {
    p.save();
    p.rotate(r.turn);
    const QPointF c(0, 0);
    if (r.petals > 0) {
        const qreal length = r.petals > 12 ? 112 : 104;
        const qreal width = std::min(34.0, 240.0 / r.petals + 6);
        for (int i = 0; i < r.petals; ++i)
            fillStroke(p, leafPath(c, length, width, -90 + 360.0 * i / r.petals), k.paper, k.ink,
                       1.8);
        // A second, smaller row of petals between the first.
        if (r.petals <= 12) {
            for (int i = 0; i < r.petals; ++i)
                fillStroke(
                    p, leafPath(c, length * 0.55, width * 0.6, -90 + 360.0 * (i + 0.5) / r.petals),
                    k.faint, k.ink, 1.2);
        }
    }
    for (int i = 0; i < r.rings; ++i) {
        const qreal radius = 40 + (i + 1) * 68.0 / (r.rings + 1);
        p.setBrush(Qt::NoBrush);
        p.setPen(inkPen(k, i == r.rings - 1 ? 2.2 : 1.4));
        p.drawEllipse(c, radius, radius);
    }
    if (r.star > 0) {
        const QPainterPath star = starPolygon(c, r.star, r.step, 108);
        if (r.accentStar) {
            QColor fill = k.accent;
            fill.setAlpha(210);
            p.setBrush(fill);
            p.setPen(Qt::NoPen);
            QPainterPath filled = star;
            filled.setFillRule(Qt::WindingFill);
            p.drawPath(filled);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(inkPen(k, 2.6));
        p.drawPath(star);
    }
    for (int i = 0; i < r.dots; ++i) {
        const QPointF at = polar(c, 120, -90 + 360.0 * i / r.dots);
        const qreal size = r.dots > 12 ? 3.2 : (r.dots == 1 ? 9 : 5.5);
        fillStroke(p, circlePath(at, size), i == 0 && r.dots > 1 ? k.accent : k.ink, k.ink, 0);
    }
    p.restore();
    drawCore(p, r.core, k);
}

// The extra card: a single brushed circle left open, and one red seal.
void drawEnso(QPainter& p, const QuillInks& k) {
    QPainterPath stroke;
    constexpr int steps = 140;
    QPolygonF outer, inner;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = static_cast<qreal>(i) / steps;
        const qreal a = -60 + t * 330;
        const qreal width = 4 + 18 * std::sin(3.14159265 * std::pow(t, 0.7));
        const qreal r = 100 + 6 * std::sin(t * 5);
        outer << polar(QPointF(0, 0), r + width / 2, a);
        inner.prepend(polar(QPointF(0, 0), r - width / 2, a));
    }
    stroke.addPolygon(outer + inner);
    stroke.closeSubpath();
    fillStroke(p, stroke, k.ink, k.ink, 1);
    QPainterPath seal;
    seal.addRoundedRect(QRectF(-14, -14, 28, 28), 4, 4);
    fillStroke(p, seal, k.accent, k.accent.darker(140), 1.2);
    p.setPen(roundPen(k.paper, 2));
    p.drawLine(QPointF(-6, -6), QPointF(6, -6));
    p.drawLine(QPointF(0, -6), QPointF(0, 7));
    p.drawLine(QPointF(-6, 7), QPointF(6, 7));
}

void drawPips(QPainter& p, const CardId& card, const QuillInks& k) {
    const int n = card.rank;
    if (n == 1) {
        p.setPen(roundPen(k.faint, 1.2));
        for (int i = 0; i < 36; ++i)
            p.drawLine(polar(QPointF(0, 0), 74, i * 10),
                       polar(QPointF(0, 0), i % 2 ? 100 : 116, i * 10));
        drawQuillmereSuitMark(p, card.suit, QPointF(0, 0), 112, k, true);
        return;
    }
    const qreal radius = n == 2 ? 72 : (n >= 8 ? 96 : 86);
    QVector<QPointF> at;
    for (int i = 0; i < n; ++i)
        at << polar(QPointF(0, 0), radius, -90 + 360.0 * i / n);
    // A faint compass behind, and a washed star between the marks.
    p.setPen(roundPen(k.faint, 1));
    for (int i = 0; i < n * 4; ++i) {
        const qreal a = -90 + 360.0 * i / (n * 4);
        p.drawLine(polar(QPointF(0, 0), 24, a), polar(QPointF(0, 0), i % 4 == 0 ? 136 : 60, a));
    }
    if (n >= 5) {
        QPainterPath star = starPolygon(QPointF(0, 0), n, 2, radius);
        star.setFillRule(Qt::WindingFill);
        QColor wash = k.faint;
        wash.setAlpha(150);
        fillStroke(p, star, wash, k.faint.darker(125), 1.2);
    }
    if (n >= 3) {
        p.setPen(roundPen(k.ink, 1.6));
        p.drawPath(regularPolygon(QPointF(0, 0), n, radius));
    } else {
        p.setPen(roundPen(k.ink, 1.6));
        p.drawLine(at[0], at[1]);
    }
    fillStroke(p, circlePath(QPointF(0, 0), 7), k.accent, k.ink, 1.2);
    const qreal size = n <= 4 ? 60 : (n <= 7 ? 48 : 42);
    for (const QPointF& pt : at) {
        fillStroke(p, circlePath(pt, size * 0.62), k.paper, k.ink, 1.2);
        drawQuillmereSuitMark(p, card.suit, pt, size, k, false);
    }
}

// Court cards: the suit mark large, in a frame that differs for each of the four.
void drawCourt(QPainter& p, const CardId& card, const QuillInks& k) {
    const QPointF c(0, 0);
    QPainterPath frame;
    int rays = 0;
    switch (card.rank) {
    case Page:
        frame = circlePath(c, 86);
        rays = 8;
        break;
    case Knight:
        frame = regularPolygon(c, 4, 100, -90);
        rays = 4;
        break;
    case Queen: {
        frame.moveTo(0, -108);
        frame.quadTo(92, 0, 0, 108);
        frame.quadTo(-92, 0, 0, -108);
        rays = 12;
        break;
    }
    default:
        frame.addRect(QRectF(-74, -74, 148, 148));
        rays = 16;
        break;
    }
    p.setPen(roundPen(k.faint, 1.4));
    for (int i = 0; i < rays; ++i) {
        const qreal a = -90 + 360.0 * i / rays;
        p.drawLine(polar(c, 100, a), polar(c, 124, a));
    }
    fillStroke(p, frame, k.paper, k.ink, 2.6);
    QTransform inset;
    inset.scale(0.88, 0.88);
    fillStroke(p, inset.map(frame), Qt::NoBrush, k.ink, 1.2);
    // Marks of rank: as many accent beads as the court's place, page one to king four.
    for (int i = 0; i <= card.rank; ++i) {
        const qreal a = -90 + (i - card.rank / 2.0) * 16;
        fillStroke(p, circlePath(polar(c, 130, a), 5), k.accent, k.ink, 1);
    }
    drawQuillmereSuitMark(p, card.suit, c, 96, k, true);
}

} // namespace

void drawQuillmereSuitMark(QPainter& p, int suit, QPointF c, qreal size, const QuillInks& k,
                           bool filled) {
    const qreal s = size / 2;
    const qreal line = std::max(1.4, size / 26);
    const QBrush fill = filled ? QBrush(k.accent) : QBrush(k.paper);
    p.save();
    p.translate(c);
    switch (suit & 3) {
    case 0: { // a flame-like triangle with a spark
        fillStroke(p, regularPolygon(QPointF(0, s * 0.12), 3, s * 0.92, -90), fill, k.ink, line);
        fillStroke(p, circlePath(QPointF(0, s * 0.2), s * 0.16), k.ink, k.ink, 0);
        break;
    }
    case 1: { // a bowl with a wave above it
        QPainterPath bowl;
        bowl.moveTo(-s * 0.85, -s * 0.1);
        bowl.lineTo(s * 0.85, -s * 0.1);
        bowl.arcTo(QRectF(-s * 0.85, -s * 0.95, s * 1.7, s * 1.7), 0, -180);
        bowl.closeSubpath();
        fillStroke(p, bowl, fill, k.ink, line);
        QPainterPath wave;
        wave.moveTo(-s * 0.7, -s * 0.45);
        wave.quadTo(-s * 0.35, -s * 0.75, 0, -s * 0.45);
        wave.quadTo(s * 0.35, -s * 0.15, s * 0.7, -s * 0.45);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(k.ink, line));
        p.drawPath(wave);
        break;
    }
    case 2: { // a blade: a tall lozenge crossed by a bar
        QPainterPath blade;
        blade.moveTo(0, -s);
        blade.lineTo(s * 0.42, 0);
        blade.lineTo(0, s);
        blade.lineTo(-s * 0.42, 0);
        blade.closeSubpath();
        fillStroke(p, blade, fill, k.ink, line);
        p.setPen(roundPen(k.ink, line * 1.3));
        p.drawLine(QPointF(-s * 0.62, s * 0.3), QPointF(s * 0.62, s * 0.3));
        break;
    }
    default: { // a disc with a square inside
        fillStroke(p, circlePath(QPointF(0, 0), s * 0.88), fill, k.ink, line);
        fillStroke(p, regularPolygon(QPointF(0, 0), 4, s * 0.56, -90), Qt::NoBrush, k.ink,
                   line * 0.9);
        fillStroke(p, circlePath(QPointF(0, 0), s * 0.12), k.ink, k.ink, 0);
        break;
    }
    }
    p.restore();
}

void drawQuillmereEmblem(QPainter& p, int number, const QuillInks& k) {
    const CardId card = identifyCard(number);
    switch (card.kind) {
    case CardKind::Major:
        drawRosette(p, kRosettes[static_cast<std::size_t>(number)], k);
        break;
    case CardKind::Pip:
        drawPips(p, card, k);
        break;
    case CardKind::Court:
        drawCourt(p, card, k);
        break;
    case CardKind::Extra:
        drawEnso(p, k);
        break;
    }
}

} // namespace deckgen
