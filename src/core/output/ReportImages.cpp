#include "ReportImages.h"

#include "core/deck/CardFiles.h"
#include "core/output/BmpFile.h"
#include "core/output/ReportRequest.h"
#include "platform/PictureDecoder.h"

#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <vector>

namespace core {
namespace {

constexpr int SchematicWidth = 480;
constexpr int PicturesWidth = 600;
constexpr int HeightAllowance = 50; // the view may be this much higher than wide, no more
constexpr int Inset = 20;           // of the first position from the view's left and top
constexpr int ExtraWidth = 40;      // beyond the farthest position's right edge and the inset
constexpr int ExtraHeight = 80;     // beyond the marker and the inset

// The picture at a small size, averaged rather than sampled so fine lines stay visible; a large
// picture is first thinned out to twice that size, which costs little and looks the same.
QImage shrunkPicture(const QImage& picture, QSize size) {
    QImage from = picture;
    if (picture.width() > 4 * size.width() && picture.height() > 4 * size.height())
        from = picture.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString printLabel(const TSpreadParser& spp, int i) {
    if (!spp.CdSign[i]) return QString::number(i + 1 - spp.CdCountSign);
    return spp.CdCountSign == 1 ? QStringLiteral("S")
                                : QStringLiteral("S") + QString::number(i + 1);
}

QString printImageName(int position) {
    return QString::number(position) + QStringLiteral(".bmp");
}

PrintViewLayout printViewLayout(const TSpreadParser& spp, QSize cardSize, int markerTop,
                                bool schematic) {
    PrintViewLayout v;
    const int count = std::clamp(spp.CdCount, 0, TSpreadParser::MaxPositions);
    if (count == 0) return v;
    const auto xs = std::minmax_element(spp.CdPosX.begin(), spp.CdPosX.begin() + count);
    const int minX = *xs.first;
    const int maxX = *xs.second;
    const int minY = *std::min_element(spp.CdPosY.begin(), spp.CdPosY.begin() + count);
    v.spanX = maxX - minX + cardSize.width() + ExtraWidth;
    v.spanY = markerTop - minY + ExtraHeight;
    if (v.spanX <= 0 || v.spanY <= 0) return v;

    const int w0 = schematic ? SchematicWidth : PicturesWidth;
    int w = w0;
    int h = v.spanY * w0 / v.spanX;
    if (h > w0 + HeightAllowance) {
        h = w0 + HeightAllowance;
        w = (w0 + HeightAllowance) * v.spanX / v.spanY;
    }
    v.size = QSize(w, h);
    v.card = QSize(w * cardSize.width() / v.spanX, w * cardSize.height() / v.spanX);
    for (int i = 0; i < count; ++i) {
        const int relX = spp.CdPosX[i] - minX + Inset;
        const int relY = spp.CdPosY[i] - minY + Inset;
        const QPoint at(relX * w / v.spanX, relY * w / v.spanX);
        v.cards << QRect(at, v.card);
        v.labels << printLabel(spp, i);
        v.labelAt << (schematic ? at + QPoint(1, 1) : at - QPoint(3, 3));
    }
    return v;
}

bool MakePrintImages(const ReportRequest& r, const ReportProgress* progress) {
    const QString temp = r.scratch + u'/';
    const bool schematic = r.print.printschema;
    const PrintViewLayout v = printViewLayout(r.spp, r.cardSize, r.markerTop, schematic);
    if (v.size.isEmpty()) return false;

    // Each position's picture is decoded and written on its own, several at once; only the view
    // is drawn in one place.
    struct Made {
        bool written = false;
        QImage small; // the picture for the view, turned when the card is
    };
    std::vector<Made> made(size_t(v.cards.size()));
    QThreadPool pool;
    for (int i = 0; i < int(v.cards.size()); ++i) {
        pool.start([&r, &v, &made, &temp, schematic, progress, i] {
            if (progress && progress->cancelled()) return;
            const int card = r.spp.CdCard[i];
            const QImage picture =
                platform::decodePictureFile(r.folders.cardPicture(r.DeskName, card));
            if (picture.isNull()) return;
            // A reversed card is turned by half a turn, in its file and in the view.
            const bool turned = r.spp.CdReversed[i];
            if (!writeBmpFile(temp + printImageName(i), picture, turned)) return;
            Made& m = made[size_t(i)];
            const QSize size = v.cards[i].size();
            if (!schematic && !size.isEmpty()) {
                m.small = shrunkPicture(picture, size);
                if (turned) m.small = reversedImage(m.small);
            }
            m.written = true;
        });
    }
    pool.waitForDone();

    QImage view(v.size, QImage::Format_RGB32);
    view.fill(Qt::white);
    QPainter painter(&view);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode); // labels stand on the white brush
    const QFontMetrics metrics = painter.fontMetrics();
    for (int i = 0; i < int(v.cards.size()); ++i) {
        const Made& m = made[size_t(i)];
        if (!m.written) continue; // a position without its picture gets nothing in the view
        const QRect place = v.cards[i];
        if (schematic) {
            // The outline covers the rectangle's corners up to, not including, its far edges.
            painter.drawRect(place.adjusted(0, 0, -1, -1));
        } else if (!m.small.isNull()) {
            painter.drawImage(place, m.small);
        }
        const QString& label = v.labels[i];
        painter.drawText(QRect(v.labelAt[i], metrics.size(Qt::TextSingleLine, label)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label);
    }
    painter.end();
    return writeBmpFile(temp + QString::fromLatin1(PrintViewImageName), view);
}

} // namespace core
