#include "TablePicture.h"

#include "core/util/Contrast.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace core {
namespace {

// The left column as the table has it: the spread's name in its label's place, the column's
// width and the spread area beside it.
constexpr int ColumnWidth = 148;
constexpr int AreaLeft = 150;
constexpr int AreaTop = 10; // the table has its divider line there
const QRect nameLabel(10, 10, 118, 60);
constexpr int NamePixels = 15;
constexpr int AdditTop = 80;
constexpr int Margin = 20;

QRect additPlace(const TablePictureRequest& r) {
    if (r.additCard < 0 || r.additSize.isEmpty()) return QRect();
    return QRect(QPoint((ColumnWidth - r.additSize.width()) / 2, AdditTop), r.additSize);
}

} // namespace

QSize tablePictureSize(const TablePictureRequest& r) {
    const QRect addit = additPlace(r);
    const int columnHeight =
        addit.isValid() ? addit.bottom() + 1 + Margin : nameLabel.bottom() + 1 + Margin;
    return QSize(AreaLeft + std::max(r.extent.width(), 1) + Margin,
                 std::max(AreaTop + r.extent.height() + Margin, columnHeight));
}

QImage renderTablePicture(const TablePictureRequest& r, int scale) {
    scale = std::clamp(scale, 1, 4);
    QImage image(tablePictureSize(r) * scale, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(scale);
    image.fill(r.sources.table);
    PositionSources sources = r.sources;
    sources.pixelRatio = scale;

    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setPixelSize(NamePixels);
    p.setFont(fontFittingWords(font, r.spreadName, nameLabel.width(), NamePixels));
    p.setPen(tableTextColours(r.sources.table).name);
    p.drawText(nameLabel, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r.spreadName);

    if (const QRect addit = additPlace(r); addit.isValid() && sources.face) {
        const QImage face = sources.face(r.additCard, addit.size() * scale, r.additReversed);
        if (!face.isNull()) p.drawImage(addit, face);
    }

    p.translate(AreaLeft, AreaTop);
    for (int i = 0; i < r.positions.size(); ++i)
        drawPosition(p, r.positions[i], r.spp, i, sources);
    p.end();
    image.setDevicePixelRatio(1);
    return image;
}

QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) return QByteArray();
    return bytes;
}

} // namespace core
