#include "AppIcon.h"

#include "Drawing.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTransform>

namespace deckgen {
namespace {

const QColor night(0x1d, 0x25, 0x52);
const QColor nightDeep(0x12, 0x17, 0x36);
const QColor gold(0xe3, 0xb6, 0x4c);
const QColor goldDeep(0x9c, 0x6f, 0x1c);
const QColor paper(0xf6, 0xf1, 0xe4);
const QColor paperLine(0x8a, 0x80, 0x6c);

// A card of the given size, turned by `deg` about its centre.
QPainterPath card(QPointF centre, QSizeF size, qreal radius, qreal deg) {
    QPainterPath path =
        rectPath(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                        size.height()),
                 radius);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(deg);
    turn.translate(-centre.x(), -centre.y());
    return turn.map(path);
}

// Two cards fanned: the back one plain, the front one with a star.
void addCards(Icon& icon, QPointF centre, qreal scale) {
    const QSizeF size(118 * scale, 180 * scale);
    const QPointF back = centre + QPointF(-26 * scale, 6 * scale);
    const QPointF front = centre + QPointF(22 * scale, -4 * scale);
    icon.push_back({card(back, size, 14 * scale, -14), nightDeep, goldDeep, 5 * scale});
    icon.push_back({card(front, size, 14 * scale, 8), night, gold, 7 * scale});
    icon.push_back({card(front, size - QSizeF(30 * scale, 30 * scale), 7 * scale, 8),
                    {},
                    goldDeep,
                    3 * scale});
    icon.push_back(
        {starShape(front, 8, 44 * scale, 17 * scale, -90 + 8), gold, goldDeep, 2 * scale});
    icon.push_back({circlePath(front, 9 * scale), night, {}, 0});
}

} // namespace

Icon programIcon() {
    Icon icon;
    addCards(icon, QPointF(128, 130), 1.0);
    return icon;
}

Icon readingFileIcon() {
    Icon icon;
    // A sheet with a folded corner, lines of notes, and the cards in its lower half.
    QPainterPath sheet;
    sheet.moveTo(44, 12);
    sheet.lineTo(172, 12);
    sheet.lineTo(216, 56);
    sheet.lineTo(216, 244);
    sheet.lineTo(44, 244);
    sheet.closeSubpath();
    icon.push_back({sheet, paper, paperLine, 6});
    QPainterPath fold;
    fold.moveTo(172, 12);
    fold.lineTo(172, 56);
    fold.lineTo(216, 56);
    icon.push_back({fold, QColor(0xe2, 0xda, 0xc6), paperLine, 5});
    for (int i = 0; i < 3; ++i) {
        QPainterPath line;
        line.moveTo(70, 42 + 22 * i);
        line.lineTo(i == 0 ? 150 : 186, 42 + 22 * i);
        icon.push_back({line, {}, paperLine, 7});
    }
    addCards(icon, QPointF(132, 172), 0.55);
    return icon;
}

QImage renderIcon(const Icon& icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    for (const IconShape& shape : icon) {
        p.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        if (shape.stroke.isValid() && shape.strokeWidth > 0)
            p.setPen(
                QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(shape.path);
    }
    return image;
}

namespace {

QString number(qreal v) {
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString pathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(to.x),
                          number(to.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d;
}

QString colour(const QColor& c) {
    return c.isValid() ? c.name() : QStringLiteral("none");
}

} // namespace

QString iconSvg(const Icon& icon) {
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
                                 "height=\"256\" viewBox=\"0 0 256 256\">\n");
    for (const IconShape& shape : icon) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\" fill-rule=\"%3\"")
                   .arg(pathData(shape.path), colour(shape.fill),
                        shape.path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                                                 : QStringLiteral("nonzero"));
        if (shape.stroke.isValid() && shape.strokeWidth > 0)
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                                  "stroke-linejoin=\"round\"")
                       .arg(colour(shape.stroke), number(shape.strokeWidth));
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

} // namespace deckgen
