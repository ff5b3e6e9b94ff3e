#include "PdfReport.h"

#include "core/output/MeaningMarkup.h"
#include "core/output/ReportImages.h"
#include "core/output/ReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <memory>
#include <vector>

namespace core {
namespace {

// The PDF is written in units of 1/96 inch, the pixels the texts and pictures are laid out in as
// they would be on the screen.
constexpr int LayoutDpi = 96;
constexpr qreal MmPerInch = 25.4;
// Two positions with their cards at full size (120 mm each) fit on one A4 page.
constexpr qreal SideMarginMm = 15;
constexpr qreal TopMarginMm = 12;
constexpr qreal FooterMm = 6;           // below the text: the page number
constexpr qreal PositionGap = 12;       // between two positions
constexpr int PictureGap = 14;          // between a card's picture and the text beside it
constexpr qreal ViewShareOfPage = 0.45; // the spread view takes at most this much of page 1
// Pictures are kept at twice their size on paper, so they print sharply.
constexpr int PrintSharpness = 2;

qreal pixels(qreal mm) {
    return mm / MmPerInch * LayoutDpi;
}

QPageSize paperSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

// One piece of the report laid out for the page's width: the heading with the comment and the
// spread view, or one position.
struct Piece {
    std::unique_ptr<QTextDocument> doc;
    qreal keep = 0; // the height from the top that must not be parted from the piece's start
};

// The pictures of the report's folder, at the size they are printed.
class Pictures {
public:
    explicit Pictures(QString folder) : folder_(std::move(folder)) {}

    // The tag that shows the picture fitted into `box` (layout pixels), with `gap` pixels of
    // white on its right; empty when the picture is not there. `height` tells the height it
    // takes.
    QString tag(QTextDocument& doc, const QString& file, QSizeF box, const QString& style,
                int gap = 0, qreal* height = nullptr) {
        QImageReader reader(folder_ + u'/' + file);
        const QSize pixelsSize = reader.size();
        if (pixelsSize.isEmpty()) return QString();
        const QSize shown = QSizeF(pixelsSize).scaled(box, Qt::KeepAspectRatio).toSize();
        const QSize kept = pixelsSize.boundedTo(shown * PrintSharpness);
        if (kept != pixelsSize) reader.setScaledSize(kept);
        QImage picture = reader.read();
        if (picture.isNull() || shown.isEmpty()) return QString();
        if (gap > 0) {
            // A floating picture keeps the text away only by its own width.
            QImage spaced(picture.width() + gap * picture.width() / shown.width(), picture.height(),
                          QImage::Format_RGB32);
            spaced.fill(Qt::white);
            QPainter(&spaced).drawImage(0, 0, picture);
            picture = spaced;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(file), picture);
        if (height) *height = shown.height();
        return QStringLiteral("<img src=\"%1\" width=%2 height=%3 %4>")
            .arg(file)
            .arg(shown.width() + gap)
            .arg(shown.height())
            .arg(style);
    }

private:
    QString folder_;
};

QString escapedLines(const QString& text) {
    return text.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

// A piece's document, laid out for the PDF itself (so fonts take their sizes on paper).
std::unique_ptr<QTextDocument> pieceDocument(QPaintDevice* pdf, qreal width) {
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(pdf);
    doc->setDocumentMargin(0);
    doc->setDefaultStyleSheet(QStringLiteral("p{margin-top:0;margin-bottom:7px}"));
    doc->setTextWidth(width);
    return doc;
}

// The heading: the spread's name, the comment with its lines, and the spread view.
Piece headingPiece(const ReportRequest& r, QPaintDevice* pdf, Pictures& pictures, QSizeF body) {
    Piece piece{pieceDocument(pdf, body.width()), 0};
    QString html = QStringLiteral("<p style=\"font-size:16pt;font-weight:bold;color:#0000ff\">") +
                   r.spreadTitle.toHtmlEscaped() + QStringLiteral("</p>");
    if (!r.print.tcomm.trimmed().isEmpty())
        html += QStringLiteral("<p>") + escapedLines(r.print.tcomm) + QStringLiteral("</p>");
    if (r.print.printview)
        html += QStringLiteral("<p align=center>") +
                pictures.tag(*piece.doc, printViewImageName(r.print.printschema),
                             QSizeF(body.width(), body.height() * ViewShareOfPage), QString()) +
                QStringLiteral("</p>");
    piece.doc->setHtml(html);
    piece.keep = piece.doc->size().height();
    return piece;
}

// One position: its title and card name, the card's picture at the size of a real card with
// the meaning beside it and then under it over the page's whole width.
Piece positionPiece(const ReportRequest& r, int i, QPaintDevice* pdf, Pictures& pictures,
                    qreal width) {
    Piece piece{pieceDocument(pdf, width), 0};
    const Spread& spp = r.spp;
    qreal pictureHeight = 0;
    const QString picture =
        r.print.printbigcards
            ? pictures.tag(*piece.doc, printImageName(r, i),
                           QSizeF(pixels(PrintedCardMm.width()), pixels(PrintedCardMm.height())),
                           QStringLiteral("style=\"float:left\""), PictureGap, &pictureHeight)
            : QString();
    QString html = QStringLiteral("<p style=\"margin-bottom:4px\"><b>") +
                   positionTitle(spp, i, TitleStyle::Page).toHtmlEscaped() +
                   QStringLiteral("</b><br><b><font color=\"#007800\">") +
                   cardName(r, i).toHtmlEscaped() + QStringLiteral("</font></b></p>");
    // The picture floats at the start of the meaning's first paragraph, so the text runs beside
    // it from its top.
    QString meaning = r.print.printexpl && !spp.positions[i].significator
                          ? meaningHtml(positionMeaning(r, i))
                          : QString();
    if (picture.isEmpty())
        ;
    else if (meaning.startsWith(QLatin1String("<p>")))
        meaning.insert(3, picture);
    else
        meaning.prepend(QStringLiteral("<p>") + picture + QStringLiteral("</p>"));
    html += meaning;
    piece.doc->setHtml(html);
    // The title stays with the picture, or with the first lines of the meaning.
    const QTextBlock first = piece.doc->begin();
    const QRectF title = piece.doc->documentLayout()->blockBoundingRect(first);
    qreal keep = title.bottom() + pictureHeight;
    const QTextBlock next = first.next();
    if (next.isValid()) {
        const QRectF text = piece.doc->documentLayout()->blockBoundingRect(next);
        keep = std::max(keep, std::min(text.bottom(), text.top() + 3 * 16.0));
    }
    piece.keep = std::min(keep, piece.doc->size().height());
    return piece;
}

// The largest height at most `limit` at which the piece can be parted: the bottom of a line of
// text (never through a line), or `limit` itself when no line ends in between.
qreal partingAt(const QTextDocument& doc, qreal from, qreal limit) {
    qreal best = from;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() > limit) break;
        const QTextLayout* lines = block.layout();
        for (int n = 0; n < lines->lineCount(); ++n) {
            const qreal bottom = box.top() + lines->lineAt(n).rect().bottom();
            if (bottom > from && bottom <= limit) best = std::max(best, bottom);
        }
    }
    return best > from ? best : limit;
}

// Where a part of a piece goes: page, place on the page, and the part's stretch in the piece.
struct Placed {
    const Piece* piece;
    int page;
    qreal y;
    qreal from;
    qreal to;
};

// Lays the pieces one under the other, page by page: a piece whose start does not fit on what
// is left of a page begins on the next one; a piece taller than what is left goes on over the
// page's end, parted between two lines.
std::vector<Placed> placePieces(const std::vector<Piece>& pieces, qreal pageHeight) {
    std::vector<Placed> placed;
    int page = 0;
    qreal y = 0;
    for (const Piece& piece : pieces) {
        const qreal height = piece.doc->size().height();
        if (y > 0) y += PositionGap;
        if (y > 0 && y + std::min(piece.keep, pageHeight) > pageHeight) {
            ++page;
            y = 0;
        }
        qreal from = 0;
        while (from < height) {
            qreal to = height;
            if (y + (to - from) > pageHeight)
                to = partingAt(*piece.doc, from, from + pageHeight - y);
            placed.push_back({&piece, page, y, from, to});
            y += to - from;
            from = to;
            if (from < height) {
                ++page;
                y = 0;
            }
        }
    }
    return placed;
}

} // namespace

WriteOutcome writePdfReport(const ReportRequest& r, const QString& path) {
    return writeWholeFile(path, [&r](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setResolution(LayoutDpi);
        pdf.setTitle(r.spreadTitle);
        pdf.setCreator(QStringLiteral("Quorvane"));
        pdf.setPageLayout(
            QPageLayout(paperSize(), QPageLayout::Portrait,
                        QMarginsF(SideMarginMm, TopMarginMm, SideMarginMm, TopMarginMm),
                        QPageLayout::Millimeter));
        const QSizeF paper = pdf.pageLayout().paintRect(QPageLayout::Inch).size() * LayoutDpi;
        const QSizeF body(paper.width(), paper.height() - pixels(FooterMm));

        Pictures pictures(r.scratch);
        std::vector<Piece> pieces;
        pieces.push_back(headingPiece(r, &pdf, pictures, body));
        for (int i = 0; i < r.spp.count(); ++i)
            pieces.push_back(positionPiece(r, i, &pdf, pictures, body.width()));
        const std::vector<Placed> placed = placePieces(pieces, body.height());
        const int pages = placed.empty() ? 1 : placed.back().page + 1;

        QPainter painter(&pdf);
        if (!painter.isActive()) return false;
        QFont numberFont = painter.font();
        numberFont.setPointSizeF(9);
        int page = 0;
        const auto number = [&] {
            painter.setFont(numberFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, body.height(), paper.width(), pixels(FooterMm)),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
        };
        for (const Placed& part : placed) {
            while (page < part.page) {
                number();
                pdf.newPage();
                ++page;
            }
            painter.save();
            painter.translate(0, part.y - part.from);
            const QRectF shown(0, part.from, body.width(), part.to - part.from);
            painter.setClipRect(shown);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = shown;
            part.piece->doc->documentLayout()->draw(&painter, context);
            painter.restore();
        }
        number();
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
