#include "PictureCache.h"

#include "core/deck/CardFiles.h"
#include "platform/PictureDecoder.h"

#include <QFileInfo>

namespace core {

QImage decodePicture(const QString& path, QSize size) {
    QImage image = platform::decodePictureFile(path, size);
    if (image.isNull() || !size.isValid() || image.size() == size) return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage PictureCache::picture(const QString& path, QSize size, bool reversed) {
    const QString key = path + u'|' + QString::number(size.width()) + u'x' +
                        QString::number(size.height()) + (reversed ? u'r' : u's');
    const QDateTime modified = QFileInfo(path).lastModified();
    if (auto it = index_.find(key); it != index_.end()) {
        if (it.value()->modified == modified) {
            entries_.splice(entries_.begin(), entries_, it.value());
            return entries_.front().image;
        }
        entries_.erase(it.value());
        index_.erase(it);
    }
    // A picture that cannot be decoded is remembered as such too, so that repainting does not
    // decode it again and again; a new version of the file is tried afresh.
    QImage image = decodePicture(path, size);
    if (reversed && !image.isNull()) image = reversedImage(image);
    entries_.push_front({key, modified, image});
    index_.insert(key, entries_.begin());
    while (int(entries_.size()) > capacity_) {
        index_.remove(entries_.back().key);
        entries_.pop_back();
    }
    return image;
}

void PictureCache::clear() {
    entries_.clear();
    index_.clear();
}

} // namespace core
