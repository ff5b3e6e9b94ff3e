#include "CardBacks.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <cstring>

namespace ui {
namespace {

// A plain back for a build without the drawn ones.
QPixmap plainBack(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(QColor(40, 30, 10));
    QPainter p(&pm);
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.drawRect(3, 3, w - 7, h - 7);
    p.drawEllipse(QPoint(w / 2, h / 2), w / 4, w / 4);
    return pm;
}

} // namespace

QPixmap CardBacks::fromPixels(const QByteArray& bytes) {
    quint32 size[2] = {0, 0};
    if (bytes.size() < qsizetype(sizeof size)) return {};
    std::memcpy(size, bytes.constData(), sizeof size);
    if (size[0] == 0 || size[1] == 0 || size[0] > 1024 || size[1] > 1024 ||
        bytes.size() != qsizetype(sizeof size + size[0] * size[1] * 4))
        return {};
    // Copied out of the bytes, which need not lie on a 4-byte boundary.
    QImage image = QImage(reinterpret_cast<const uchar*>(bytes.constData() + sizeof size),
                          int(size[0]), int(size[1]), int(size[0] * 4), QImage::Format_RGB32)
                       .copy();
    return QPixmap::fromImage(std::move(image));
}

CardBacks CardBacks::load() {
    CardBacks b;
    // The resource's own bytes, used in place.
    b.large = fromPixels(QResource(QStringLiteral(":/backs/back_large.rgb32")).uncompressedData());
    if (b.large.isNull()) b.large = plainBack(115, 196);
    return b;
}

const QPixmap& CardBacks::small() {
    if (small_.isNull()) {
        small_.load(QStringLiteral(":/backs/back_small.png"));
        if (small_.isNull()) small_ = plainBack(58, 98);
    }
    return small_;
}

} // namespace ui
