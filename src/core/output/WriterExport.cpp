#include "WriterExport.h"

#include "core/output/ReportImages.h"
#include "core/output/ReportText.h"
#include "platform/office/OfficeBridge.h"

#include <QImageReader>
#include <QUrl>

namespace core {
namespace {

using platform::office::OfficeBridge;
using platform::office::OfficeError;

constexpr int AnchoredAsCharacter = 1;
constexpr qint64 PictureUnitsPerInch = 100;
constexpr qint64 PictureUnitDivisor = 363;
// The writing area of an A4 page with the office's usual margins, in hundredths of a millimetre,
// less a line for the position's title.
constexpr QSize WritingArea(17000, 24000);

// A report that cannot go on for a reason of its own (a picture that is not there).
struct ExportFailed {};

void insertText(OfficeBridge& office, const QString& text, const WriterFormat& format) {
    office.setCursorProperty(QStringLiteral("CharColor"), format.color);
    office.setCursorProperty(QStringLiteral("CharHeight"), format.height);
    office.setCursorProperty(QStringLiteral("CharWeight"), format.weight);
    office.insertString(text);
    for (int i = 0; i < format.breaks; ++i)
        office.insertParagraphBreak();
}

// One picture of the scratch folder, embedded in the document under `name`, then two paragraph
// breaks; the name is taken out of the bitmap table again.
void insertPicture(OfficeBridge& office, const ReportRequest& r, const QString& file,
                   const QString& name) {
    const QString path = r.scratch + u'/' + file;
    office.createGraphicObject();
    office.insertByName(name, QUrl::fromLocalFile(path));
    office.setGraphicProperty(QStringLiteral("AnchorType"), AnchoredAsCharacter);
    office.setGraphicFromTable(name);
    const QSize pixels = QImageReader(path).size();
    if (!pixels.isValid()) throw ExportFailed{};
    const QSize size = writerPictureSize(pixels, r.pixelsPerInch);
    office.setGraphicProperty(QStringLiteral("Width"), size.width());
    office.setGraphicProperty(QStringLiteral("Height"), size.height());
    office.insertTextContent();
    office.insertParagraphBreak();
    office.insertParagraphBreak();
    office.removeByName(name);
}

// The office makes a paragraph of every CR and a line break of every LF: each line of a meaning
// text becomes one paragraph, and the text's last line end is left to the breaks after it.
QString documentLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    while (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

} // namespace

QString writerImageName(int position) {
    return (position < 10 ? QStringLiteral("ImageID0") : QStringLiteral("ImageID")) +
           QString::number(position);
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
    const TSpreadParser& spp = r.spp;
    // The user may cancel at any step; a call the office is busy with then fails at once.
    const auto goOn = [&progress] {
        if (progress.cancelled()) throw ExportFailed{};
    };
    try {
        progress.step(ReportStep::Pictures);
        if (!MakePrintImages(r, &progress)) throw ExportFailed{};
        goOn();
        const QString heading = r.spreadTitle + QStringLiteral(" (") + r.today + u')';

        progress.step(ReportStep::StartingOffice);
        office.createDesktop();
        goOn();
        progress.step(ReportStep::Building);
        office.loadComponentFromURL(QUrl(QStringLiteral("private:factory/swriter")), true);
        office.createBitmapTable();
        office.createTextCursor();

        insertText(office, heading, writer::Heading);
        if (r.print.printview)
            insertPicture(office, r, QString::fromLatin1(PrintViewImageName),
                          QString::fromLatin1(WriterViewImageName));
        for (int i = 0; i < spp.CdCount; ++i) {
            goOn();
            insertText(office, positionTitle(spp, i, TitleStyle::Document), writer::PositionTitle);
            insertText(office, cardName(r, i), writer::CardName);
            if (r.print.printbigcards)
                insertPicture(office, r, printImageName(i), writerImageName(i));
            if (r.print.printexpl && !spp.CdSign[i])
                insertText(office, documentLines(positionMeaning(r, i)), writer::Meaning);
        }

        goOn();
        progress.step(ReportStep::Storing);
        const QString path = keptReportPath(r, r.folders.saved(), QStringLiteral("odt"));
        if (path.isEmpty()) throw ExportFailed{};
        const QUrl url = QUrl::fromLocalFile(path);
        office.storeToURL(url);
        office.dispose();

        progress.step(ReportStep::Opening);
        office.loadComponentFromURL(url, false);
        office.release();
        outcome.failure = ReportOutcome::Failure::None;
        outcome.file = path;
    } catch (const OfficeError&) {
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
