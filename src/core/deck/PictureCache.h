#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <list>

namespace core {

// Decoded card pictures, kept so that turning a card up or repainting never decodes the same file
// twice; a file that could not be decoded is remembered as failed in the same way. Keyed by file,
// size and turn; a file changed on disk (another modification time) is decoded afresh.
class PictureCache {
public:
    explicit PictureCache(int capacity = 256) : capacity_(capacity) {}

    // The picture of the file at `size` (its own size when `size` is not valid), turned by half
    // a turn when `reversed`. Null when the file cannot be decoded.
    QImage picture(const QString& path, QSize size = {}, bool reversed = false);
    void clear();
    int count() const { return int(entries_.size()); }

private:
    struct Entry {
        QString key;
        QDateTime modified;
        QImage image;
    };
    int capacity_;
    std::list<Entry> entries_; // most recently used first
    QHash<QString, std::list<Entry>::iterator> index_;
};

// Decodes a picture at the size it is shown: DCT scaling to within a factor two, smooth scaling
// for the rest.
QImage decodePicture(const QString& path, QSize size);

} // namespace core
