#pragma once

#include "core/journal/JournalStats.h"

#include <QLocale>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QChartView;
class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace core {
class JournalLabels;
}

namespace ui {

class JournalModel;

// The journal's three chart tabs after its list: the cards drawn, the suits by month and the
// spreads used, counted over what the filter lets through. A chart is made when its tab is
// first shown and drawn anew only when it is shown after the filter changed, once typing
// pauses.
class JournalChartPages : public QObject {
    Q_OBJECT
public:
    // Adds the three tabs to `tabs`, after the ones it has; `model` gives the readings shown.
    JournalChartPages(QTabWidget* tabs, const JournalModel* model, QObject* parent);

    // The words and month names the charts are drawn in, and the note under the suits chart when
    // it shows only the latest months; charts shown are drawn anew.
    void setWords(std::shared_ptr<const core::JournalLabels> labels, const QLocale& locale,
                  const QString& recentMonthsNote);
    // The readings let through changed: the statistics are counted again before the next chart.
    void filterChanged();
    // Draws the chart of the tab in front, if one is and it doesn't show the filter yet.
    void drawVisible();

    // The chart of the tab after the list (0 to 2); null until that tab was first shown.
    QChartView* view(int which) const { return views_[size_t(which)]; }

    static constexpr int Count = 3;

private:
    QTabWidget* tabs_;
    const JournalModel* model_;
    int firstTab_;
    std::array<QChartView*, Count> views_{};
    std::array<QVBoxLayout*, Count> pages_{};
    QLabel* monthsNote_;
    std::shared_ptr<const core::JournalLabels> labels_;
    QLocale locale_;
    core::JournalStats stats_;
    bool statsDue_ = true;            // the filter changed since stats_ was counted
    std::array<bool, Count> drawn_{}; // whether each chart shows the filter as it is now
    QTimer pause_;                    // charts follow typing once it pauses
};

} // namespace ui
