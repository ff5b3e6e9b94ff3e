#pragma once

#include "core/app/ReportDialogs.h"

#include <QDialog>

class QLabel;

namespace core {
class InterfaceTexts;
}

namespace ui {

// The small window that shows a report's steps while the report is made on a thread of its own.
// It cannot be closed: every wait of a report is bounded, so it ends by itself.
class ReportProgressWindow : public QDialog {
    Q_OBJECT
public:
    ReportProgressWindow(const core::InterfaceTexts& texts, QWidget* parent = nullptr);
    void showStep(core::ReportStep step);

    QLabel* Label1;

public slots:
    void reject() override {}

private:
    const core::InterfaceTexts& texts_;
};

// Runs the report's work off the window's thread. A report done within a moment shows no window;
// a longer one shows its steps in the progress window while the table goes on painting.
core::ReportOutcome runReport(const core::ReportDialogs::ReportWork& work,
                              const core::InterfaceTexts& texts, QWidget* parent);

} // namespace ui
