#include "ReportImages.h"

#include "core/deck/CardFiles.h"
#include "core/output/ReportRequest.h"
#include "core/util/FileWriter.h"
#include "core/util/TextFiles.h"
#include "platform/JpegEncoder.h"
#include "platform/JpegTransform.h"
#include "platform/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <optional>
#include <vector>

namespace core {
namespace {

constexpr int SchematicWidth = 480;
constexpr int PicturesWidth = 600;
constexpr int HeightAllowance = 50; // the view may be this much higher than wide, no more
constexpr int Inset = 20;           // of the first position from the view's left and top
constexpr int ExtraWidth = 40;      // beyond the farthest position's right edge and the inset
constexpr int ExtraHeight = 80;     // beyond the marker and the inset

// A card's picture file: a deck's picture is at most this large.
constexpr qint64 MaxPictureBytes = 64 << 20;

// A report's scratch file is made afresh for every report, so it is written straight to its
// name; a file that cannot be written completely is removed.
bool writeScratchFile(const QString& path, const QByteArray& bytes) {
    return bool(writeWholeFile(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); },
        FileKind::Scratch));
}

// The picture as a PNG file.
QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return QImageWriter(&buffer, "png").write(picture) ? bytes : QByteArray();
}

// A JPEG picture turned by half a turn: turned without decoding it, or (when the data does not
// allow that) decoded, turned and written at the quality of its source.
QByteArray turnedJpegFile(const QByteArray& source, int quality) {
    if (const std::optional<QByteArray> turned = platform::turnedJpeg(source)) return *turned;
    const QImage full = platform::decodePictureData(source);
    return full.isNull() ? QByteArray() : platform::encodeJpeg(reversedImage(full), quality);
}

// The file of a card's picture in the report: the deck's own file as it is when the card lies
// upright, else turned; a JPEG scan keeps its quality, any other picture becomes a PNG file.
QByteArray reportPictureFile(const QByteArray& source, bool turned, bool asJpeg) {
    const std::optional<platform::JpegHeader> jpeg = platform::readJpegHeader(source);
    if (!turned && (jpeg.has_value() == asJpeg)) return source;
    if (jpeg && asJpeg) return turnedJpegFile(source, jpeg->quality);
    QImage picture = platform::decodePictureData(source);
    if (picture.isNull()) return {};
    if (turned) picture = reversedImage(picture);
    return asJpeg ? platform::encodeJpeg(picture, jpeg ? jpeg->quality : 90) : pngBytes(picture);
}

// A view of the cards' pictures is as much a photograph as a drawing: JPEG keeps it a tenth of
// the size. A schema is lines and numbers: PNG keeps them sharp.
constexpr int ViewQuality = 90;

// The picture at a small size, averaged rather than sampled so fine lines stay visible; a large
// picture is first thinned out to twice that size, which costs little and looks the same.
QImage shrunkPicture(const QImage& picture, QSize size) {
    QImage from = picture;
    if (picture.width() > 4 * size.width() && picture.height() > 4 * size.height())
        from = picture.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString printImageName(const ReportRequest& r, int position) {
    // A deck of drawn pictures (PNG) keeps them so; scans, and anything else, are JPEG files.
    const QString source = r.folders.cardPicture(r.DeskName, r.spp.laid[position].card);
    return QString::number(position) + (source.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                                            ? QStringLiteral(".png")
                                            : QStringLiteral(".jpg"));
}

QString printViewImageName(bool schematic) {
    return schematic ? QStringLiteral("1000.png") : QStringLiteral("1000.jpg");
}

QSizeF printedCardSize(QSize pixels) {
    if (pixels.isEmpty()) return {};
    return QSizeF(pixels).scaled(PrintedCardMm, Qt::KeepAspectRatio);
}

PrintViewLayout printViewLayout(const Spread& spp, QSize cardSize, int markerTop, bool schematic) {
    PrintViewLayout v;
    const int count = std::clamp(spp.count(), 0, Spread::MaxPositions);
    if (count == 0) return v;
    const auto byX = [](const Position& a, const Position& b) { return a.x < b.x; };
    const auto byY = [](const Position& a, const Position& b) { return a.y < b.y; };
    const auto xs = std::minmax_element(spp.positions.begin(), spp.positions.end(), byX);
    const int minX = xs.first->x;
    const int maxX = xs.second->x;
    const int minY = std::min_element(spp.positions.begin(), spp.positions.end(), byY)->y;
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
        const int relX = spp.positions[i].x - minX + Inset;
        const int relY = spp.positions[i].y - minY + Inset;
        const QPoint at(relX * w / v.spanX, relY * w / v.spanX);
        v.cards << QRect(at, v.card);
        v.labels << spp.positionLabel(i);
        v.labelAt << (schematic ? at + QPoint(1, 1) : at - QPoint(3, 3));
    }
    return v;
}

bool MakePrintImages(const ReportRequest& r, const ReportProgress* progress,
                     const std::function<void(int position)>& written) {
    const QString folder = r.scratch + u'/';
    const bool schematic = r.print.printschema;
    const PrintViewLayout v = printViewLayout(r.spp, r.cardSize, r.markerTop, schematic);
    if (v.size.isEmpty()) return false;

    // Each position's picture is written on its own, several at once; only the view is drawn in
    // one place.
    struct Made {
        bool written = false;
        QImage small; // the picture for the view, turned when the card is
    };
    std::vector<Made> made(size_t(v.cards.size()));
    QThreadPool pool;
    for (int i = 0; i < int(v.cards.size()); ++i) {
        pool.start([&r, &v, &made, &folder, schematic, progress, &written, i] {
            if (progress && progress->cancelled()) return;
            const int card = r.spp.laid[i].card;
            const Result<QByteArray> bytes =
                readFileBytes(r.folders.cardPicture(r.DeskName, card), MaxPictureBytes);
            if (!bytes) return;
            // A reversed card is turned by half a turn, in its file and in the view.
            const bool turned = r.spp.laid[i].reversed;
            // The table has decoded the picture already: what it shows serves the view unless
            // the view shows it larger. Else it is decoded at the size of the view, or as small
            // as can be for the schema (a broken picture shows here, cheaply).
            const QSize size = v.cards[i].size();
            const QImage shown = r.shownPictures.value(i);
            const bool shownServes =
                !shown.isNull() && shown.width() >= size.width() && shown.height() >= size.height();
            QImage small = shownServes
                               ? shown
                               : platform::decodePictureData(
                                     *bytes, schematic ? QSize(1, 1) : size.expandedTo({1, 1}));
            if (small.isNull()) return;
            if (!shownServes && turned) small = reversedImage(small);
            const QString name = printImageName(r, i);
            const QByteArray file =
                reportPictureFile(*bytes, turned, name.endsWith(QLatin1String(".jpg")));
            if (file.isEmpty() || !writeScratchFile(folder + name, file)) return;
            if (written) written(i);
            Made& m = made[size_t(i)];
            if (!schematic && !size.isEmpty()) m.small = shrunkPicture(small, size);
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
    }
    // The numbers last: a card that lies across another never hides its number.
    for (int i = 0; i < int(v.cards.size()); ++i) {
        if (!made[size_t(i)].written) continue;
        const QString& label = v.labels[i];
        painter.drawText(QRect(v.labelAt[i], metrics.size(Qt::TextSingleLine, label)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label);
    }
    painter.end();
    const QByteArray file = schematic ? pngBytes(view) : platform::encodeJpeg(view, ViewQuality);
    return !file.isEmpty() && writeScratchFile(folder + printViewImageName(schematic), file);
}

} // namespace core
