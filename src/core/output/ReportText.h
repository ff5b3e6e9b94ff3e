#pragma once

#include <QString>

namespace core {

class Spread;
struct ReportRequest;

// How several significators are titled: after a blank in the page and the PDF, directly after the
// explanation in the Writer document.
enum class TitleStyle { Page, Document };

// The title of position i: "3. Explanation" for a numbered position, the explanation alone for
// the only significator, the explanation and the number i + 1 for one of several.
QString positionTitle(const Spread& spp, int i, TitleStyle style);

// The name of the card at position i, followed by the pack's word for reversed in brackets
// (" (reversed) ") when it lies reversed.
QString cardName(const ReportRequest& request, int i);

// The meaning text of the card at position i, straight or reversed (empty when there is none).
QString positionMeaning(const ReportRequest& request, int i);

// A report the user keeps (the Writer document, the PDF): in `folder`, named as a reading of
// the same spread and deck is offered (defaultReadingName), with " (2)", " (3)", ... when that
// name is taken; without an extension, the name of a folder. Empty when the folder cannot be
// made.
QString keptReportPath(const ReportRequest& request, const QString& folder,
                       const QString& extension);

} // namespace core
