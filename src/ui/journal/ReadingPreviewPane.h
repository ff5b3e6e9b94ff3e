#pragma once

#include "core/journal/JournalPreview.h"

#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QWidget>

class QTextBrowser;

namespace core {
class JournalLabels;
struct JournalEntry;
} // namespace core

namespace ui {

// The spread of a saved reading drawn small, with its cards face up. The pictures are decoded on
// another thread, so choosing readings one after another never waits for them: until they come,
// each card is a plain frame.
class ReadingSketch : public QWidget {
    Q_OBJECT
public:
    explicit ReadingSketch(QWidget* parent = nullptr);
    ~ReadingSketch() override;
    void setPreview(core::ReadingPreview preview);
    QSize sizeHint() const override { return {360, 240}; }
    // Whether every picture of the reading shown is there (or could not be decoded).
    bool picturesReady() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placement {
        double scale = 1;
        QPointF origin;
    };
    Placement placement() const;
    QRectF placeOf(const core::ReadingPreview::Card& card, const Placement& at) const;
    static QString keyOf(const core::ReadingPreview::Card& card, QSize size);
    // Decodes, on another thread, the pictures the reading shown lacks at its present size.
    void decodeMissing();

    core::ReadingPreview preview_;
    QHash<QString, QImage> pictures_; // by file, size and turn; a null image could not be decoded
    QFutureWatcher<QList<std::pair<QString, QImage>>>* decoding_;
    bool decodeAgain_ = false;
};

// The reading chosen in the journal: its spread with the cards, each card named in its place,
// and the comment in full.
class ReadingPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit ReadingPreviewPane(QWidget* parent = nullptr);
    // Shows the entry; nothing when `entry` is null.
    void showEntry(const core::JournalEntry* entry, const core::JournalLabels& labels,
                   const core::PreviewSources& sources, const QLocale& locale);

    ReadingSketch* sketch() const { return sketch_; }
    QTextBrowser* text() const { return text_; }

private:
    ReadingSketch* sketch_;
    QTextBrowser* text_;
};

} // namespace ui
