#pragma once

#include "core/output/ReportRequest.h"

#include <QString>

namespace core {

// Writes the reading as a PDF file with the same content as the HTML page, laid out for paper
// (A4, or Letter where the user's measures are American).
WriteOutcome writePdfReport(const ReportRequest& request, const QString& path);

// Writes the report pictures, then the PDF into the Saved folder under a name like a reading
// file's; the outcome names it for the desktop to open.
ReportOutcome PrintinPdfFormat(const ReportRequest& request, ReportProgress& progress);

} // namespace core
