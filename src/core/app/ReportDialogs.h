#pragma once

#include "core/output/ReportRequest.h"

#include <functional>
#include <optional>

namespace core {

// What printing asks of the window: the print settings, and a report made away from the window
// while the window shows its progress.
class ReportDialogs {
public:
    virtual ~ReportDialogs() = default;

    // The print settings dialog, starting from `current`; nothing when cancelled. `writerShown`
    // is called whenever the dialog shows the Writer kind chosen (when it opens, and when the user
    // chooses it), so the office can start before it is needed.
    virtual std::optional<PrintSettings>
    choosePrintSettings(const PrintSettings& current, const std::function<void()>& writerShown) = 0;

    using ReportWork = std::function<ReportOutcome(ReportProgress&)>;
    // Runs the work off the window's thread while the window goes on and shows the steps; returns
    // when the work is done, with its outcome. When the user cancels, the work's progress says so
    // from then on and `cancel` (when given) is called on the window's thread, to end at once
    // whatever the work is waiting for.
    virtual ReportOutcome runReport(const ReportWork& work,
                                    const std::function<void()>& cancel = {}) = 0;

    // The report is written, but no program opened it: where it is, and what the user does
    // about it. Keep is offered for a page that lies in the scratch folder.
    enum class PlaceChoice { Close, OpenFolder, Keep };
    virtual PlaceChoice tellReportPlace(const QString& path, bool canKeep) = 0;
};

} // namespace core
