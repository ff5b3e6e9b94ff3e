/*
 * Draws a saved reading's spread scaled into the pane, and lists its cards and comment as HTML
 * below it. ReadingSketch keeps the preview and a hash of decoded pictures keyed by file, pixel
 * size and turn. setPreview and resizeEvent call decodeMissing, which hands the cards whose key is
 * absent to a worker thread; when the watcher finishes, the results are stored and the widget
 * repaints. paintEvent draws each card from the hash, or as a plain frame while its picture is
 * absent. ReadingPreviewPane stacks the sketch over a text browser and fills both from one
 * JournalEntry in showEntry.
 */
#include "ReadingPreviewPane.h"

#include "core/deck/CardFiles.h"
#include "core/deck/PictureCache.h"
#include "core/journal/JournalLabels.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QPainter>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cmath>

namespace ui {

using core::Text;

namespace {

constexpr int Margin = 8;
// The most of a comment the preview lays out: far more than a comment holds, and little enough
// to be shown at once whatever a file holds.
constexpr qsizetype ShownCommentLimit = 20'000;

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

ReadingSketch::ReadingSketch(QWidget* parent)
    : QWidget(parent), decoding_(new QFutureWatcher<QList<std::pair<QString, QImage>>>(this)) {
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The results are stored in pictures_ on the GUI thread, so the worker never touches the hash.
    // A decode asked for while this one ran starts now, with the current size and preview; cards
    // whose keys just arrived are skipped by it.
    connect(decoding_, &QFutureWatcherBase::finished, this, [this] {
        for (const auto& [key, image] : decoding_->result())
            pictures_.insert(key, image);
        update();
        if (decodeAgain_) {
            decodeAgain_ = false;
            decodeMissing();
        }
    });
}

ReadingSketch::~ReadingSketch() {
    decoding_->waitForFinished();
}

void ReadingSketch::setPreview(core::ReadingPreview preview) {
    preview_ = std::move(preview);
    // Pictures of earlier readings are kept while there are few; the journal shows many.
    if (pictures_.size() > 400) pictures_.clear();
    decodeMissing();
    update();
}

bool ReadingSketch::picturesReady() const {
    // Uses the same placement, rounding and key as paintEvent, so a card counts as ready exactly
    // when painting would find an image; a null image stored for a failed decode counts too.
    const Placement at = placement();
    for (const auto& card : preview_.cards)
        if (!pictures_.contains(keyOf(card, placeOf(card, at).toAlignedRect().size())))
            return false;
    return true;
}

void ReadingSketch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    decodeMissing();
}

ReadingSketch::Placement ReadingSketch::placement() const {
    const QRect extent = preview_.extent;
    // An empty extent gives the default Placement (scale 1, origin at 0,0); paintEvent returns
    // before drawing in that case.
    if (extent.isEmpty()) return {};
    const QRectF area = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    // Never larger than on the table, and the whole spread in view.
    const double scale =
        std::min({1.0, area.width() / extent.width(), area.height() / extent.height()});
    // Example: a 400x200 widget leaves an area of 384x184; an extent of 800x400 gives min(1, 0.48,
    // 0.46) = 0.46, so the spread is 368x184, centred with (384 - 368) / 2 = 8 spare pixels left
    // and right.
    return {scale, QPointF(area.left() + (area.width() - extent.width() * scale) / 2,
                           area.top() + (area.height() - extent.height() * scale) / 2)};
}

QRectF ReadingSketch::placeOf(const core::ReadingPreview::Card& card, const Placement& at) const {
    // A card's table coordinates are shifted so the extent's top-left becomes zero, scaled, then
    // moved to the origin: with scale 0.46, a card 100 px right of the extent's left edge lands 46
    // px right of origin.x.
    const QRect extent = preview_.extent;
    return QRectF((card.place.left() - extent.left()) * at.scale + at.origin.x(),
                  (card.place.top() - extent.top()) * at.scale + at.origin.y(),
                  card.place.width() * at.scale, card.place.height() * at.scale);
}

// The size in the key makes a resize ask for pictures at the new size instead of stretching old
// ones; the final r or s keeps a reversed card apart from the same picture upright.
QString ReadingSketch::keyOf(const core::ReadingPreview::Card& card, QSize size) {
    return card.picture + u'|' + QString::number(size.width()) + u'x' +
           QString::number(size.height()) + (card.reversed ? u'r' : u's');
}

void ReadingSketch::decodeMissing() {
    if (decoding_->isRunning()) {
        decodeAgain_ = true;
        return;
    }
    // Plain copies captured by value into the worker, so the thread reads nothing of the widget
    // while it runs.
    struct Wanted {
        QString key, path;
        QSize size;
        bool reversed;
    };
    QList<Wanted> wanted;
    const Placement at = placement();
    for (const auto& card : preview_.cards) {
        const QSize size = placeOf(card, at).toAlignedRect().size();
        const QString key = keyOf(card, size);
        // A card that rounds to an empty size (a very small widget) is never decoded; paintEvent
        // draws a frame for it.
        if (!size.isEmpty() && !pictures_.contains(key))
            wanted.append({key, card.picture, size, card.reversed});
    }
    if (wanted.isEmpty()) return;
    decoding_->setFuture(QtConcurrent::run([wanted] {
        QList<std::pair<QString, QImage>> decoded;
        for (const Wanted& w : wanted) {
            QImage image = core::decodePicture(w.path, w.size);
            // A null image is stored as it is, so a file that cannot be decoded is not tried again
            // for that key.
            if (w.reversed && !image.isNull()) image = core::reversedImage(image);
            decoded.append({w.key, image});
        }
        return decoded;
    }));
}

void ReadingSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (preview_.cards.isEmpty() || preview_.extent.isEmpty()) return;
    const Placement at = placement();
    p.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    // The label font shrinks with the square root of the scale but stays at least 9 px: at scale 1
    // it is 11 px; at 0.46, 11 × 0.678 = 7.46 becomes 7, so 9 is used.
    small.setPixelSize(std::max(9, int(11 * std::sqrt(at.scale))));
    p.setFont(small);
    for (const core::ReadingPreview::Card& card : preview_.cards) {
        const QRectF place = placeOf(card, at);
        const QRect target = place.toAlignedRect();
        // value() gives a null image for a missing key, the same as a failed decode, so both are
        // drawn as a frame.
        const QImage picture = pictures_.value(keyOf(card, target.size()));
        if (picture.isNull()) {
            p.setPen(palette().color(QPalette::Mid));
            p.setBrush(palette().color(QPalette::AlternateBase));
            p.drawRoundedRect(place, 4, 4);
        } else {
            // The target is the same aligned rectangle the picture was decoded for, so the image
            // is drawn at its own size.
            p.drawImage(target, picture);
        }
        // The position's mark in a corner, as on the table.
        const QString mark = card.label.trimmed();
        const QRectF badge(place.left() + 2, place.top() + 2,
                           p.fontMetrics().horizontalAdvance(mark) + 8,
                           p.fontMetrics().height() + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 170));
        p.drawRoundedRect(badge, 3, 3);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, mark);
    }
}

ReadingPreviewPane::ReadingPreviewPane(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    sketch_ = new ReadingSketch(split);
    text_ = new QTextBrowser(split);
    // Clicking a link in the generated HTML does not navigate the browser away from it.
    text_->setOpenLinks(false);
    split->addWidget(sketch_);
    split->addWidget(text_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split);
}

void ReadingPreviewPane::showEntry(const core::JournalEntry* entry,
                                   const core::JournalLabels& labels,
                                   const core::PreviewSources& sources, const QLocale& locale) {
    // A null entry clears both parts and shows the sketch again, since an unreadable entry before
    // may have hidden it.
    if (!entry) {
        sketch_->show();
        sketch_->setPreview({});
        text_->clear();
        return;
    }
    // A file that cannot be read has no spread to draw: its reason takes the whole pane.
    sketch_->setVisible(entry->readable());
    if (!entry->readable()) {
        sketch_->setPreview({});
        text_->setHtml(QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                           .arg(escaped(labels.problemText(*entry)),
                                escaped(QDir::toNativeSeparators(entry->path))));
        return;
    }
    const core::ReadingPreview preview = core::readingPreview(*entry, labels, sources);
    QString html =
        QStringLiteral("<p><b>%1</b> &middot; %2 &middot; %3</p>")
            .arg(escaped(labels.spreadName(entry->spread)), escaped(entry->deck),
                 escaped(locale.toString(entry->savedAt().date(), QLocale::LongFormat) + u' ' +
                         locale.toString(entry->savedAt().time(), QLocale::ShortFormat)));
    // The cards are still listed below this note, from whatever readingPreview could place.
    if (!preview.spreadFound)
        html += QStringLiteral("<p><i>%1</i></p>")
                    .arg(escaped(labels.texts().text(Text::PreviewSpreadMissing)));
    html += QStringLiteral("<table cellspacing=\"2\">");
    for (const core::ReadingPreview::Card& card : preview.cards) {
        // Every text taken from the file is escaped, so a title or comment holding < or & shows as
        // written instead of as markup.
        html += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td><td><b>%3</b></td></tr>")
                    .arg(escaped(card.label.trimmed()),
                         card.meaning.isEmpty() ? QString() : escaped(card.meaning) + u':',
                         escaped(card.title));
    }
    html += QStringLiteral("</table><hr>");
    QString shown = entry->comment;
    if (shown.size() > ShownCommentLimit) shown = shown.left(ShownCommentLimit) + QChar(0x2026);
    const QStringList comment = core::splitLines(shown);
    // Emptiness is judged on the full comment, while the lines shown come from the cut copy, which
    // ends in an ellipsis when it was longer than the limit.
    if (entry->comment.trimmed().isEmpty()) {
        html += QStringLiteral("<p><i>%1</i></p>")
                    .arg(escaped(labels.texts().text(Text::PreviewNoComment)));
    } else {
        QStringList lines;
        for (const QString& line : comment)
            lines << escaped(line);
        html += QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    sketch_->setPreview(preview);
    text_->setHtml(html);
}

} // namespace ui
