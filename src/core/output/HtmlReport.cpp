#include "HtmlReport.h"

#include "core/output/MeaningMarkup.h"
#include "core/output/ReportImages.h"
#include "core/output/ReportText.h"
#include "core/spreads/Catalogue.h"
#include "core/util/TextFiles.h"

#include <QFileInfo>

namespace core {
namespace {

const QString crlf = QStringLiteral("\r\n");

// The page as printed: the comment wraps and keeps its lines, each card is shown at the size of
// a real tarot card whatever the size of its picture (the box keeps the picture's proportions),
// and no position is split between two sheets of paper.
const QString printStyle = QStringLiteral(
    "<style>pre{white-space:pre-wrap;font-family:inherit}"
    "img.card{width:70mm;height:120mm;object-fit:contain;object-position:left top}"
    "table{break-inside:avoid;page-break-inside:avoid}td p:first-of-type{margin-top:0.5em}"
    "</style>");

QString plain(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

QString htmlPage(const ReportRequest& r) {
    const Spread& spp = r.spp;
    const QString name = plain(r.sprName);
    QString page;
    page += QStringLiteral("<!DOCTYPE html><HTML><head><meta charset=\"UTF-8\">") + printStyle +
            QStringLiteral("<TITLE>") + name + QStringLiteral("</TITLE></head>") + crlf;
    page += QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" text=\"#000000\"><BLOCKQUOTE>") + crlf;
    page += QStringLiteral("<font size=4><b>") + name + QStringLiteral("&nbsp;&nbsp;</b></font>") +
            crlf;
    page += QStringLiteral("<PRE>") + plain(r.print.tcomm) + QStringLiteral("</PRE><br>");
    if (r.print.printview)
        page += QStringLiteral("<img src=\"") + printViewImageName(r.print.printschema) +
                QStringLiteral("\" border=\"0\" alt=\"Spread\"><br>");
    for (int i = 0; i < spp.count(); ++i) {
        page += QStringLiteral("<hr width=100%><table width=90% border=0><tr>");
        if (r.print.printbigcards)
            page += QStringLiteral("<td align=left valign=top width=10%><img src=") +
                    printImageName(r, i) +
                    QStringLiteral(" class=card border=0 hspace=20 alt=\"\"><br></td>");
        page += QStringLiteral("<td align=left valign=top width=90%>");
        page += QStringLiteral("<b>") + plain(positionTitle(spp, i, TitleStyle::Page)) +
                QStringLiteral("</b><br>");
        page += QStringLiteral("<b>") + plain(cardName(r, i)) + QStringLiteral("</b><br>");
        if (r.print.printexpl && !spp.positions[i].significator)
            page += meaningHtml(positionMeaning(r, i));
        page += QStringLiteral("</td></tr></table>");
    }
    page += QStringLiteral("</BLOCKQUOTE></BODY></HTML>");
    return page;
}

QString scratchReportPath(const ReportRequest& r, const QString& extension) {
    quint32 tick = r.tickCount;
    QString path;
    do {
        path = r.scratch + u'/' + UnicName(tick++) + u'.' + extension;
    } while (QFileInfo::exists(path));
    return path;
}

ReportOutcome PrintinHTMLformat(const ReportRequest& r, ReportProgress& progress) {
    ReportOutcome outcome;
    progress.step(ReportStep::Pictures);
    const bool pictures = MakePrintImages(r, &progress);
    if (progress.cancelled()) {
        outcome.failure = ReportOutcome::Failure::Cancelled;
        return outcome;
    }
    if (!pictures) {
        outcome.failure = ReportOutcome::Failure::HtmlFile;
        return outcome;
    }
    progress.step(ReportStep::Page);
    const QString path = scratchReportPath(r, QStringLiteral("htm"));
    // The page ends with one line break.
    outcome.written = writeTextLines(path, {htmlPage(r)});
    if (!outcome.written) {
        outcome.failure = ReportOutcome::Failure::HtmlFile;
        return outcome;
    }
    outcome.file = path;
    outcome.openFile = true;
    return outcome;
}

} // namespace core
