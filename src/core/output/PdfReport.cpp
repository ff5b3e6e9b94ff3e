#include "PdfReport.h"

#include "core/output/HtmlReport.h"
#include "core/output/ReportImages.h"
#include "core/output/ReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace core {
namespace {

// The document is laid out in pixels of 1/96 inch, as the page would be on the screen.
constexpr qreal LayoutDpi = 96;
constexpr qreal MarginMm = 15;
// A card picture on paper: at most this many layout pixels wide and high (about 6 x 10 cm).
constexpr int CardWidthLimit = 230;
constexpr int CardHeightLimit = 380;
// Pictures are kept at twice their size on paper, so they print sharply.
constexpr int PrintSharpness = 2;

QSize fitted(QSize size, QSize limit) {
    if (size.width() <= limit.width() && size.height() <= limit.height()) return size;
    return size.scaled(limit, Qt::KeepAspectRatio);
}

// The pictures of the scratch folder the document shows, each kept under its file name.
class Pictures {
public:
    explicit Pictures(QString folder) : folder_(std::move(folder)) {}

    // The tag that shows the picture at `limit` at most; empty when the picture is not there (the
    // page then has none either).
    QString tag(const QString& file, QSize limit) {
        QImage picture(folder_ + u'/' + file);
        if (picture.isNull()) return QString();
        const QSize shown = fitted(picture.size(), limit);
        const QSize kept = fitted(picture.size(), shown * PrintSharpness);
        if (kept != picture.size())
            picture = picture.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        kept_.append({file, picture});
        return QStringLiteral("<img src=\"%1\" width=%2 height=%3>")
            .arg(file)
            .arg(shown.width())
            .arg(shown.height());
    }

    void addTo(QTextDocument& doc) const {
        for (const auto& [file, picture] : kept_)
            doc.addResource(QTextDocument::ImageResource, QUrl(file), picture);
    }

private:
    QString folder_;
    QList<std::pair<QString, QImage>> kept_;
};

// A little room between a card's picture and its text, which the page leaves to the browser.
constexpr qreal CellPadding = 8;

// Each position gets room inside its cells; a position that would run over the end of a page
// starts on the next one instead, with the rule above it, unless it is taller than a page anyway.
void layOutPositions(QTextDocument& doc, qreal pageHeight) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat padded = table->format();
        padded.setCellPadding(CellPadding);
        table->setFormat(padded);
        const QRectF place = layout->frameBoundingRect(table);
        if (place.height() > pageHeight ||
            int(place.top() / pageHeight) == int(place.bottom() / pageHeight))
            continue;
        QTextBlock rule = doc.findBlock(table->firstPosition() - 1);
        if (rule.isValid() &&
            rule.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            QTextCursor cursor(rule);
            QTextBlockFormat format = rule.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        } else {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
        }
    }
}

QPageSize paperSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

} // namespace

WriteOutcome writePdfReport(const ReportRequest& r, const QString& path) {
    return writeWholeFile(path, [&r](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(r.sprName);
        pdf.setCreator(QStringLiteral("Quorvane"));
        pdf.setPageLayout(QPageLayout(paperSize(), QPageLayout::Portrait,
                                      QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                      QPageLayout::Millimeter));
        const QSizeF paper = pdf.pageLayout().paintRect(QPageLayout::Inch).size() * LayoutDpi;
        const QSize body = paper.toSize();

        Pictures pictures(r.scratch);
        const QString view = r.print.printview
                                 ? pictures.tag(QString::fromLatin1(PrintViewImageName), body)
                                 : QString();
        const QString markup = reportMarkup(r, view, [&](int i) {
            return pictures.tag(printImageName(i), QSize(CardWidthLimit, CardHeightLimit));
        });
        QTextDocument doc;
        doc.setPageSize(paper);
        doc.setHtml(markup);
        pictures.addTo(doc);
        layOutPositions(doc, paper.height());
        doc.print(&pdf);
        return true;
    });
}

ReportOutcome PrintinPdfFormat(const ReportRequest& r, ReportProgress& progress) {
    ReportOutcome outcome;
    outcome.failure = ReportOutcome::Failure::Pdf;
    progress.step(ReportStep::Pictures);
    const bool pictures = MakePrintImages(r, &progress);
    if (progress.cancelled()) outcome.failure = ReportOutcome::Failure::Cancelled;
    if (!pictures || progress.cancelled()) return outcome;
    progress.step(ReportStep::Page);
    const QString path = keptReportPath(r, r.folders.saved(), QStringLiteral("pdf"));
    if (path.isEmpty()) return outcome;
    outcome.written = writePdfReport(r, path);
    if (!outcome.written) return outcome;
    outcome.failure = ReportOutcome::Failure::None;
    outcome.file = path;
    outcome.openFile = true;
    return outcome;
}

} // namespace core
