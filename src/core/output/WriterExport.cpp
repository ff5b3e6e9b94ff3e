#include "WriterExport.h"

#include "core/lang/LangPack.h"
#include "core/output/MeaningMarkup.h"
#include "core/output/ReportImages.h"
#include "core/output/ReportText.h"
#include "core/util/TextFiles.h"
#include "platform/office/OfficeBridge.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QUrl>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace core {
namespace {

using platform::office::OfficeBridge;

Q_LOGGING_CATEGORY(lcWriter, "quorvane.writer")

constexpr int AnchoredAsCharacter = 1;
constexpr qint64 PictureUnitsPerInch = 100;
constexpr qint64 PictureUnitDivisor = 363;
// The writing area of an A4 page with the office's usual margins, in hundredths of a millimetre,
// less a line for the position's title.
constexpr QSize WritingArea(17000, 24000);

// A report that cannot go on for a reason of its own (a picture that is not there).
struct ExportFailed {};

// The text with the paragraph breaks after it, in its look, in one call (the office makes a
// paragraph of every CR and a line break of every LF). Every paragraph the text touches takes its
// "keep with the next paragraph", the empty ones after it and the one the next text or picture
// starts in included: a heading stays with what comes after it.
void insertText(OfficeBridge& office, const QString& text, const WriterFormat& format) {
    office.appendTextPortion(text + QString(format.breaks, u'\r'),
                             {{QStringLiteral("CharColor"), format.color},
                              {QStringLiteral("CharHeight"), format.height},
                              {QStringLiteral("CharWeight"), format.weight},
                              {QStringLiteral("ParaKeepTogether"), format.keepWithNext}});
}

// The positions whose pictures are in the report's folder, handed from the threads that make them
// to the one that builds the document.
class WrittenPictures {
public:
    void add(int position) {
        {
            std::lock_guard lock(mutex_);
            ready_.push_back(position);
        }
        wake_.notify_one();
    }
    void finish() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
    }
    // The next position written, waiting for it; nothing once every picture is made.
    std::optional<int> next() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !ready_.empty() || done_; });
        if (ready_.empty()) return std::nullopt;
        const int position = ready_.front();
        ready_.pop_front();
        return position;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<int> ready_;
    bool done_ = false;
};

// A picture of the report's folder entered in the bitmap table under `name`: the office reads it.
void enterPicture(OfficeBridge& office, const ReportRequest& r, const QString& file,
                  const QString& name) {
    office.insertByName(name, QUrl::fromLocalFile(r.scratch + u'/' + file));
}

// One picture of the report's folder, entered in the bitmap table under `name` before, embedded
// in the document at `size`, then two paragraph breaks; the name is taken out of the table again.
void insertPicture(OfficeBridge& office, const ReportRequest& r, const QString& file,
                   const QString& name, const std::function<QSize(QSize)>& size) {
    const QSize pixels = QImageReader(r.scratch + u'/' + file).size();
    if (!pixels.isValid()) throw ExportFailed{};
    const QSize shown = size(pixels);
    office.createGraphicObject();
    office.setGraphicFromTable(name);
    office.setGraphicProperties({{QStringLiteral("AnchorType"), AnchoredAsCharacter},
                                 {QStringLiteral("Height"), shown.height()},
                                 {QStringLiteral("Width"), shown.width()}});
    office.appendTextContent();
    office.appendTextPortion(QStringLiteral("\r\r"), {});
    office.removeByName(name);
}

// A meaning text as the document's paragraphs: an empty paragraph between two of the text's,
// its lines parted by line breaks.
QString documentParagraphs(const QString& text) {
    return meaningParagraphs(text).join(QStringLiteral("\r\r"));
}

// The comment as the document shows it under the heading, which already holds the date: a last
// line that is only today's date is left out.
QString documentComment(const ReportRequest& r) {
    QStringList lines = splitLines(r.print.tcomm);
    if (!lines.isEmpty() && lines.last().trimmed() == r.today) lines.removeLast();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(u'\r');
}

} // namespace

QString writerImageName(int position) {
    return (position < 10 ? QStringLiteral("ImageID0") : QStringLiteral("ImageID")) +
           QString::number(position);
}

QSize writerCardSize(QSize pixels) {
    return (printedCardSize(pixels) * 100).toSize();
}

QLocale documentLanguage(const QString& language) {
    if (language == QLatin1String("English"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (const std::optional<QLocale> shipped = packLocale(language)) return *shipped;
    // Another pack is named after its language in English, as the shipped ones are.
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l)
        if (QLocale::languageToString(QLocale::Language(l))
                .compare(language, Qt::CaseInsensitive) == 0)
            return QLocale(QLocale::Language(l));
    return QLocale::system();
}

QSize writerPictureSize(QSize pixels, int pixelsPerInch) {
    const auto convert = [&](int v) {
        return int(qint64(v) * pixelsPerInch * PictureUnitsPerInch / PictureUnitDivisor);
    };
    const QSize size(convert(pixels.width()), convert(pixels.height()));
    // A scanned card of 800 pixels would be 21 cm wide: it is shrunk to fit the page.
    if (size.width() <= WritingArea.width() && size.height() <= WritingArea.height()) return size;
    return size.scaled(WritingArea, Qt::KeepAspectRatio);
}

ReportOutcome ExportinOpenOf(const ReportRequest& r, OfficeBridge& office,
                             ReportProgress& progress) {
    ReportOutcome outcome;
    outcome.failure = ReportOutcome::Failure::Writer;
    const Spread& spp = r.spp;
    // The user may cancel at any step; a call the office is busy with then fails at once.
    const auto goOn = [&progress] {
        if (progress.cancelled()) throw ExportFailed{};
    };
    try {
        progress.step(ReportStep::Pictures);
        // The pictures are made while the office starts and the document's first lines are
        // written; whatever ends the export early waits for them first.
        WrittenPictures written;
        std::future<bool> pictures = std::async(std::launch::async, [&r, &progress, &written] {
            const auto finish = qScopeGuard([&written] { written.finish(); });
            return MakePrintImages(r, &progress, [&written](int i) { written.add(i); });
        });
        const QString heading = r.spreadTitle + QStringLiteral(" (") + r.today + u')';

        progress.step(ReportStep::StartingOffice);
        office.createDesktop();
        goOn();
        progress.step(ReportStep::Building);
        office.loadComponentFromURL(QUrl(QStringLiteral("private:factory/swriter")), true);
        office.setDocumentLanguage(documentLanguage(r.langu));
        office.createBitmapTable();
        office.getText();

        insertText(office, heading, writer::Heading);
        if (const QString comment = documentComment(r); !comment.isEmpty())
            insertText(office, comment, writer::Meaning);
        // The office reads each card's picture as soon as it is written, while the others and
        // the spread view are still being made.
        while (const std::optional<int> i = written.next())
            if (r.print.printbigcards)
                enterPicture(office, r, printImageName(r, *i), writerImageName(*i));
        if (!pictures.get()) throw ExportFailed{};
        goOn();
        const QString viewName = QString::fromLatin1(WriterViewImageName);
        if (r.print.printview)
            enterPicture(office, r, printViewImageName(r.print.printschema), viewName);
        const auto viewSize = [&r](QSize pixels) {
            return writerPictureSize(pixels, r.pixelsPerInch);
        };
        if (r.print.printview)
            insertPicture(office, r, printViewImageName(r.print.printschema), viewName, viewSize);
        for (int i = 0; i < spp.count(); ++i) {
            goOn();
            insertText(office, positionTitle(spp, i, TitleStyle::Document), writer::PositionTitle);
            insertText(office, cardName(r, i), writer::CardName);
            if (r.print.printbigcards)
                insertPicture(office, r, printImageName(r, i), writerImageName(i), writerCardSize);
            if (r.print.printexpl && !spp.positions[i].significator)
                insertText(office, documentParagraphs(positionMeaning(r, i)), writer::Meaning);
        }

        goOn();
        progress.step(ReportStep::Storing);
        const QString path = keptReportPath(r, r.folders.saved(), QStringLiteral("odt"));
        if (path.isEmpty()) throw ExportFailed{};
        const QUrl url = QUrl::fromLocalFile(path);
        office.storeAsURL(url);

        progress.step(ReportStep::Opening);
        office.showDocument();
        office.release();
        outcome.failure = ReportOutcome::Failure::None;
        outcome.file = path;
    } catch (const std::runtime_error& e) {
        // The office failed, or no thread could be had to make the pictures on.
        qCWarning(lcWriter) << "the Writer document failed:" << e.what();
        office.closeDocument();
        office.release();
    } catch (const ExportFailed&) {
        office.closeDocument();
        office.release();
    }
    if (outcome.failure != ReportOutcome::Failure::None && progress.cancelled())
        outcome.failure = ReportOutcome::Failure::Cancelled;
    return outcome;
}

} // namespace core
