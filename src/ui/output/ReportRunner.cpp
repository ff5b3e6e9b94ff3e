#include "ReportRunner.h"

#include "core/lang/InterfaceTexts.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace ui {

using core::ReportStep;
using core::Text;

namespace {

// A report finished within this time shows no progress window; the table waits for it that long
// at most.
constexpr unsigned long QuietMs = 100;

// Hands the steps of the work's thread to the window's thread.
class StepRelay final : public core::ReportProgress {
public:
    explicit StepRelay(ReportProgressWindow* window) : window_(window) {}
    void step(ReportStep step) override {
        QMetaObject::invokeMethod(
            window_, [w = window_, step] { w->showStep(step); }, Qt::QueuedConnection);
    }
    bool cancelled() const override { return cancelled_; }
    void cancel() { cancelled_ = true; }

private:
    ReportProgressWindow* window_;
    std::atomic_bool cancelled_ = false;
};

Text stepText(ReportStep step) {
    switch (step) {
    case ReportStep::Pictures:
        return Text::ReportPictures;
    case ReportStep::Page:
        return Text::ReportPage;
    case ReportStep::StartingOffice:
        return Text::ReportStartingOffice;
    case ReportStep::Building:
        return Text::ReportBuilding;
    case ReportStep::Storing:
        return Text::ReportStoring;
    case ReportStep::Opening:
        return Text::ReportOpening;
    }
    return Text::ReportPictures;
}

} // namespace

ReportProgressWindow::ReportProgressWindow(const core::InterfaceTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
    setWindowTitle(QStringLiteral("Quorvane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    Label1 = new QLabel(texts.text(Text::ReportPictures), this);
    Label1->setMinimumWidth(280);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // the steps take as long as they take: a bar that only moves
    bar->setTextVisible(false);
    Button1 = new QPushButton(texts.text(Text::Cancel), this);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &ReportProgressWindow::reject);
    layout->addWidget(Label1);
    layout->addWidget(bar);
    layout->addWidget(Button1, 0, Qt::AlignRight);
}

void ReportProgressWindow::reject() {
    // The window stays until the report has stopped; a second press changes nothing.
    Button1->setEnabled(false);
    emit cancelRequested();
}

void ReportProgressWindow::showStep(ReportStep step) {
    Label1->setText(texts_.text(stepText(step)));
}

core::ReportOutcome runReport(const core::ReportDialogs::ReportWork& work,
                              const std::function<void()>& cancel,
                              const core::InterfaceTexts& texts, QWidget* parent) {
    ReportProgressWindow window(texts, parent);
    StepRelay relay(&window);
    QObject::connect(&window, &ReportProgressWindow::cancelRequested, &window, [&] {
        if (relay.cancelled()) return;
        relay.cancel();
        if (cancel) cancel();
    });
    core::ReportOutcome outcome;
    std::unique_ptr<QThread> thread(QThread::create([&] { outcome = work(relay); }));
    QObject::connect(thread.get(), &QThread::finished, &window, &QDialog::accept);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    thread->start();
    if (!thread->wait(QuietMs)) window.exec();
    thread->wait();
    QApplication::restoreOverrideCursor();
    return outcome;
}

} // namespace ui
