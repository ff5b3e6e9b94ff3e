#pragma once

#include "core/journal/JournalStats.h"

#include <QLocale>
#include <QString>

class QChart;

namespace core {
class JournalLabels;
}

namespace ui {

// The journal's statistics drawn with Qt Charts, in the words and month names of the pack's
// language. Each function makes a new chart for a chart view to own.

// The cards drawn most often, upright and reversed stacked in one bar each.
QChart* cardsChart(const core::JournalStats& stats, const core::JournalLabels& labels);
// The share of the Major Arcana and of each suit among the cards drawn, month by month; the
// latest `months` months with readings.
QChart* suitsChart(const core::JournalStats& stats, const core::JournalLabels& labels,
                   const QLocale& locale, int months);
// How many readings each spread was used for.
QChart* spreadsChart(const core::JournalStats& stats, const core::JournalLabels& labels);

// How many bars a chart shows at most, and months the suits chart.
inline constexpr int ChartBars = 15;
inline constexpr int ChartMonths = 24;

// A month as the charts name it: "Dec 2024", "дек. 2024".
QString monthLabel(const QDate& month, const QLocale& locale);

} // namespace ui
