#include "PositionPicture.h"

#include "core/spreads/Spread.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace core {

void drawEmptyPosition(QPainter& painter, QRect place, const QColor& table, const QString& label) {
    painter.save();
    painter.fillRect(place, table);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    painter.setPen(table.lightness() < 128 ? QColor(230, 230, 230) : QColor(Qt::black));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRect(place.topLeft() + QPoint(5, 5), QSize(place.width() - 6, 20)),
                     Qt::AlignLeft | Qt::AlignTop, label);
    painter.restore();
}

void drawPosition(QPainter& painter, QRect place, const Spread& spp, int i,
                  const PositionSources& sources) {
    if (i < 0 || i >= spp.count() || !spp.laid[i].chosen) {
        drawEmptyPosition(painter, place, sources.table, spp.emptyPositionLabel(i));
        return;
    }
    if (spp.laid[i].opened && sources.face) {
        const QImage face =
            sources.face(spp.laid[i].card, place.size() * sources.pixelRatio, spp.laid[i].reversed);
        if (!face.isNull()) {
            painter.drawImage(place, face);
            return;
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, sources.back);
    painter.restore();
}

QFont fontFittingWords(QFont font, const QString& text, int width, int pixels) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    for (; pixels > 10; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& word : words)
            widest = std::max(widest, metrics.horizontalAdvance(word));
        if (widest <= width) break;
    }
    return font;
}

} // namespace core
