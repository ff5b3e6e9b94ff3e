#pragma once

#include "core/output/ReportRequest.h"

#include <QString>


namespace core {

// The reading as an HTML page: the spread's name, the comment, the spread view, and per position
// its title, the card's name, its picture and its meaning, as the print settings choose. Texts the
// user or a pack typed are escaped; a meaning text keeps its own harmless markup.
QString htmlPage(const ReportRequest& request);

// Writes the report pictures and the page into the scratch folder, under a name made of the tick
// count. The outcome names the page for the desktop to open, or fails when a picture of the
// spread view or the page itself cannot be written.
ReportOutcome PrintinHTMLformat(const ReportRequest& request, ReportProgress& progress);

// A fresh scratch file name for a report: "report" and the tick count, counted on while taken.
QString scratchReportPath(const ReportRequest& request, const QString& extension);

} // namespace core
