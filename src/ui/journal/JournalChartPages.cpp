#include "JournalChartPages.h"

#include "ui/journal/JournalCharts.h"
#include "ui/journal/JournalModel.h"

#include <QChartView>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {
enum Chart { Cards, Suits, Spreads };
// Charts follow the filter once typing pauses this long.
constexpr int ChartPauseMs = 250;
} // namespace

JournalChartPages::JournalChartPages(QTabWidget* tabs, const JournalModel* model, QObject* parent)
    : QObject(parent), tabs_(tabs), model_(model), firstTab_(tabs->count()) {
    // The charts are made when their tab is first shown: the list comes up sooner.
    for (size_t i = 0; i < pages_.size(); ++i) {
        auto* page = new QWidget(tabs);
        pages_[i] = new QVBoxLayout(page);
        pages_[i]->setContentsMargins(0, 0, 0, 0);
        tabs->addTab(page, QString());
    }
    monthsNote_ = new QLabel(tabs);
    monthsNote_->setWordWrap(true);
    monthsNote_->setContentsMargins(8, 0, 8, 4);
    monthsNote_->hide();
    pages_[Suits]->addWidget(monthsNote_);

    pause_.setSingleShot(true);
    pause_.setInterval(ChartPauseMs);
    connect(&pause_, &QTimer::timeout, this, &JournalChartPages::drawVisible);
    connect(tabs, &QTabWidget::currentChanged, this, &JournalChartPages::drawVisible);
}

void JournalChartPages::setWords(std::shared_ptr<const core::JournalLabels> labels,
                                 const QLocale& locale, const QString& recentMonthsNote) {
    labels_ = std::move(labels);
    locale_ = locale;
    monthsNote_->setText(recentMonthsNote.arg(ChartMonths));
    drawn_ = {};
    drawVisible();
}

void JournalChartPages::filterChanged() {
    statsDue_ = true;
    drawn_ = {};
    pause_.start();
}

void JournalChartPages::drawVisible() {
    const int which = tabs_->currentIndex() - firstTab_;
    if (which < 0 || which >= Count || !labels_) return;
    if (drawn_[size_t(which)]) return;
    drawn_[size_t(which)] = true;
    if (statsDue_) {
        const core::JournalSearch* search = model_->search();
        stats_ =
            search ? core::journalStats(search->entries(), model_->shown()) : core::JournalStats();
        statsDue_ = false;
    }
    QChart* chart = nullptr;
    switch (which) {
    case Cards:
        chart = cardsChart(stats_, *labels_);
        break;
    case Suits:
        chart = suitsChart(stats_, *labels_, locale_, ChartMonths);
        monthsNote_->setVisible(stats_.months.size() > ChartMonths);
        break;
    default:
        chart = spreadsChart(stats_, *labels_);
        break;
    }
    QChartView*& view = views_[size_t(which)];
    if (!view) {
        view = new QChartView(chart, tabs_);
        view->setRenderHint(QPainter::Antialiasing);
        pages_[size_t(which)]->insertWidget(0, view, 1);
        return;
    }
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

} // namespace ui
