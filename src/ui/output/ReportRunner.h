#pragma once

#include "core/app/ReportDialogs.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace core {
class InterfaceTexts;
}

namespace ui {

// The small window that shows a report's steps while the report is made on a thread of its own.
// Cancel (the button, Esc or the close box) asks the report to stop; the window closes when the
// report has stopped, which is at once.
class ReportProgressWindow : public QDialog {
    Q_OBJECT
public:
    ReportProgressWindow(const core::InterfaceTexts& texts, QWidget* parent = nullptr);
    void showStep(core::ReportStep step);

    QLabel* Label1;
    QPushButton* Button1; // Cancel

signals:
    void cancelRequested();

public slots:
    void reject() override;

private:
    const core::InterfaceTexts& texts_;
};

// Runs the report's work off the window's thread. A report done within a moment shows no window;
// a longer one shows its steps in the progress window while the table goes on painting. Cancel
// there marks the work's progress as cancelled and calls `cancel`.
core::ReportOutcome runReport(const core::ReportDialogs::ReportWork& work,
                              const std::function<void()>& cancel,
                              const core::InterfaceTexts& texts, QWidget* parent);

} // namespace ui
