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

    // The print settings dialog, starting from `current`; nothing when cancelled.
    virtual std::optional<PrintSettings> choosePrintSettings(const PrintSettings& current) = 0;

    using ReportWork = std::function<ReportOutcome(ReportProgress&)>;
    // Runs the work off the window's thread while the window goes on and shows the steps; returns
    // when the work is done, with its outcome.
    virtual ReportOutcome runReport(const ReportWork& work) = 0;
};

} // namespace core
