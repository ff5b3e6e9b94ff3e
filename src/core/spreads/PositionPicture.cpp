/*
 * Paints one spread position: an empty frame with its label when no card lies there, the card's
 * face when it is turned up and the face source gives an image, else the card back scaled into the
 * place. Also finds the largest font size at which each distinct word of a label fits a width.
 */
#include "PositionPicture.h"

#include "core/spreads/Spread.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace core {

void drawEmptyPosition(QPainter& painter, QRect place, const QColor& table, const QString& label) {
    painter.save();
    painter.fillRect(place, table);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    // Lightness runs 0 to 255: a table darker than 128 gets light grey text, any other gets black.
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

namespace {

// The words of a text, each once: what lies between runs of blanks (space, tab, line and page
// breaks; a no-break space joins).
QStringList distinctWords(const QString& text) {
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    QStringList words;
    qsizetype start = -1;
    // Runs one past the end so that a word with no blank after it is still closed.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !blank(text[i])) {
            if (start < 0) start = i;
        } else if (start >= 0) {
            words << text.mid(start, i - start);
            start = -1;
        }
    }
    words.removeDuplicates();
    return words;
}

} // namespace

QFont fontFittingWords(QFont font, const QString& text, int width, int pixels) {
    const QStringList words = distinctWords(text);
    // Steps down from `pixels` and stops at the first size where every word fits; it never goes
    // below 11, so a word too wide even then comes back at 11. With pixels of 10 or less the font
    // is returned unchanged.
    for (; pixels > 10; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(words.cbegin(), words.cend(), [&](const QString& word) {
            return metrics.horizontalAdvance(word) <= width;
        });
        if (fits) break;
    }
    return font;
}

} // namespace core
