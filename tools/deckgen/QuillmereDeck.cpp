#include "QuillmereDeck.h"

#include "CardCatalog.h"
#include "Drawing.h"
#include "Fonts.h"
#include "QuillmereEmblems.h"

#include <QPainter>

namespace deckgen {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 680;
const QPointF kCentre(200, 336);

// The inks of a card. The Major Arcana and the extra card are brown ink on parchment with a
// vermilion accent; each suit has its own paper, ink and accent, so that the four tell apart
// at a glance even at table size: Wands in fire, Cups in water, Swords in slate and violet,
// Pentacles in leaf green.
QuillInks quillInks(int suit) {
    switch (suit) {
    case 0:
        return {QColor(0xf7, 0xdf, 0xc4), QColor(0x5a, 0x1d, 0x0c), QColor(0xea, 0xbe, 0x93),
                QColor(0xd4, 0x55, 0x18)};
    case 1:
        return {QColor(0xdc, 0xe8, 0xef), QColor(0x12, 0x30, 0x4a), QColor(0xaf, 0xc6, 0xd5),
                QColor(0x23, 0x76, 0xb4)};
    case 2:
        return {QColor(0xe4, 0xe1, 0xee), QColor(0x27, 0x24, 0x40), QColor(0xc3, 0xbe, 0xd6),
                QColor(0x6a, 0x58, 0xb0)};
    case 3:
        return {QColor(0xe2, 0xea, 0xcc), QColor(0x1e, 0x30, 0x16), QColor(0xc0, 0xcd, 0xa0),
                QColor(0x3b, 0x82, 0x2a)};
    default:
        return {QColor(0xf3, 0xea, 0xd2), QColor(0x2b, 0x22, 0x1a), QColor(0xd9, 0xca, 0xa6),
                QColor(0xb8, 0x3a, 0x24)};
    }
}

// Parchment: a warm ground, darker towards the edges, with a fine grain.
void drawParchment(QPainter& p, int number, const QuillInks& k) {
    const QRectF card(0, 0, kWidth, kHeight);
    p.fillRect(card, k.paper);
    QRadialGradient age(QPointF(200, 320), 440);
    age.setColorAt(0.45, QColor(0, 0, 0, 0));
    age.setColorAt(1, QColor(0x8a, 0x64, 0x2a, 90));
    p.fillRect(card, age);
    Sprinkle grain(static_cast<std::uint32_t>(number) * 7u + 3u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1800; ++i) {
        const QPointF at(grain.range(0, kWidth), grain.range(0, kHeight));
        QColor c = grain.unit() < 0.5 ? QColor(0x7a, 0x5a, 0x2a) : QColor(0xff, 0xfb, 0xf0);
        c.setAlpha(static_cast<int>(grain.range(14, 40)));
        p.setBrush(c);
        const qreal r = grain.range(0.4, 1.1);
        p.drawEllipse(at, r, r);
    }
}

void drawFrame(QPainter& p, const QuillInks& k, bool suitMargin) {
    const QRectF outer(16, 16, kWidth - 32, kHeight - 32);
    if (suitMargin) { // the margin in the suit's accent, the edge that shows in a fanned hand
        QPainterPath margin;
        margin.addRect(QRectF(0, 0, kWidth, kHeight));
        margin.addRect(outer);
        p.fillPath(margin, k.accent);
    }
    const QRectF inner = outer.adjusted(7, 7, -7, -7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(k.ink, 2.4));
    p.drawRect(outer);
    p.setPen(QPen(k.ink, 0.9));
    p.drawRect(inner);
    // Corner blocks with a red lozenge, and a small mark in the middle of each side.
    for (const QPointF& corner :
         {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        fillStroke(p, regularPolygon(corner, 4, 10, 45), k.paper, k.ink, 1.8);
        fillStroke(p, regularPolygon(corner, 4, 5, 0), k.accent, k.accent, 0);
    }
    for (const QPointF& mid : {QPointF(200, outer.top()), QPointF(200, outer.bottom()),
                               QPointF(outer.left(), 340), QPointF(outer.right(), 340)}) {
        fillStroke(p, regularPolygon(mid, 4, 6, 0), k.paper, k.ink, 1.4);
    }
}

// The round window in which the emblem stands.
void drawWindow(QPainter& p, const QuillInks& k) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(k.ink, 2.2));
    p.drawEllipse(kCentre, 150, 150);
    p.setPen(QPen(k.ink, 0.9));
    p.drawEllipse(kCentre, 157, 157);
    for (int i = 0; i < 72; ++i) {
        const qreal a = i * 5.0;
        p.setPen(QPen(i % 6 == 0 ? k.ink : k.faint.darker(130), i % 6 == 0 ? 1.4 : 0.8));
        p.drawLine(polar(kCentre, 150, a), polar(kCentre, i % 6 == 0 ? 143 : 146, a));
    }
}

void drawRule(QPainter& p, qreal y, qreal halfWidth, const QuillInks& k) {
    p.setPen(QPen(k.ink, 1));
    p.drawLine(QPointF(200 - halfWidth, y), QPointF(200 + halfWidth, y));
    fillStroke(p, regularPolygon(QPointF(200, y), 4, 4.5, 0), k.accent, k.ink, 0.8);
}

// Corner mark of a minor card: its number or the court's rank letter (P, Kn, Q, K), over the
// suit mark.
void drawCornerMark(QPainter& p, const CardId& card, qreal x, const QuillInks& k) {
    const QString text = rankIndex(card);
    const QString index = text == QLatin1String("A") ? QStringLiteral("1") : text;
    const QFont font = fittedFont(serifFont(50, true), index, 62);
    drawCenteredText(p, QPointF(x, 74), index, font, k.ink);
    drawQuillmereSuitMark(p, card.suit, QPointF(x, 124), 34, k, true);
}

} // namespace

QImage renderQuillmereCard(int number) {
    const CardId card = identifyCard(number);
    const QuillInks k = quillInks(card.suit);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawParchment(p, number, k);
    drawFrame(p, k, card.suit >= 0);
    drawWindow(p, k);

    const QString title = quillmereTitle(number);
    if (card.kind == CardKind::Major) {
        const QString numeral = title.section(QLatin1Char('.'), 0, 0);
        const QFont font = serifFont(50, true);
        drawCenteredText(p, QPointF(200, 84), numeral, font, k.ink);
        drawRule(p, 126, 60, k);
    } else if (card.kind == CardKind::Extra) {
        fillStroke(p, circlePath(QPointF(200, 84), 20), Qt::NoBrush, k.ink, 4);
        fillStroke(p, circlePath(QPointF(200, 84), 5), k.accent, k.accent, 0);
        drawRule(p, 126, 60, k);
    } else {
        drawCornerMark(p, card, 70, k);
        drawCornerMark(p, card, 330, k);
    }

    p.save();
    p.translate(kCentre);
    drawQuillmereEmblem(p, number, k);
    p.restore();

    const QFont font = fittedFont(serifFont(30), title, 320);
    drawCenteredText(p, QPointF(200, 560), title, font, k.ink);
    drawRule(p, 600, 90, k);
    p.end();
    return image;
}

} // namespace deckgen
