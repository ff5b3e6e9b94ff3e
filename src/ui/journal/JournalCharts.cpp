#include "JournalCharts.h"

#include "core/journal/JournalLabels.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QPercentBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace ui {

using core::Text;

namespace {

// The Major Arcana and the suits: gold, fire, water, air, earth.
const std::array<QColor, core::ArcanaCount> arcanaColours = {
    QColor(0xc9, 0xa2, 0x27), QColor(0xc8, 0x4b, 0x31), QColor(0x3b, 0x6e, 0xb4),
    QColor(0x8a, 0x94, 0x9e), QColor(0x4e, 0x8f, 0x4a)};
const std::array<Text, core::ArcanaCount> arcanaTexts = {
    Text::ArcanaMajor, Text::SuitWands, Text::SuitCups, Text::SuitSwords, Text::SuitPentacles};
const QColor upright(0x3b, 0x6e, 0xb4);
const QColor reversed(0xc8, 0x4b, 0x31);

QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// A count axis with whole numbers only.
QValueAxis* countAxis(int most, const QString& title) {
    auto* axis = new QValueAxis;
    const int top = std::max(1, most);
    int step = 1;
    for (int nice : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000})
        if (top / nice <= 10) {
            step = nice;
            break;
        }
    if (top / step > 10) step = top / 10;
    axis->setRange(0, ((top + step - 1) / step) * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    return axis;
}

// A category axis takes every name once: a name seen before gets its count added.
QString unique(const QString& name, const QStringList& taken) {
    QString candidate = name;
    for (int n = 2; taken.contains(candidate); ++n)
        candidate = name + QStringLiteral(" (%1)").arg(n);
    return candidate;
}

QChart* nothingToCount(const QString& title, const core::JournalLabels& labels) {
    return newChart(title + u'\n' + labels.texts().text(Text::ChartNothing));
}

} // namespace

QString monthLabel(const QDate& month, const QLocale& locale) {
    return locale.standaloneMonthName(month.month(), QLocale::ShortFormat) + u' ' +
           QString::number(month.year());
}

QChart* cardsChart(const core::JournalStats& stats, const core::JournalLabels& labels) {
    const QString title = labels.texts().text(Text::ChartCardsTitle);
    if (stats.cards.isEmpty()) return nothingToCount(title, labels);
    QChart* chart = newChart(title);
    auto* straight = new QBarSet(labels.texts().text(Text::Straight));
    auto* turned = new QBarSet(labels.texts().text(Text::Reversed));
    straight->setColor(upright);
    turned->setColor(reversed);
    QStringList names;
    const auto shown = std::min<qsizetype>(ChartBars, stats.cards.size());
    int most = 0;
    // Bars are drawn from the bottom up: the most frequent card last, so it stands on top.
    for (qsizetype i = shown - 1; i >= 0; --i) {
        const auto& count = stats.cards[i];
        names << unique(labels.cardTitle(count.card), names);
        *straight << count.times - count.reversed;
        *turned << count.reversed;
        most = std::max(most, count.times);
    }
    auto* series = new QHorizontalStackedBarSeries;
    series->append(straight);
    series->append(turned);
    chart->addSeries(series);
    auto* cards = new QBarCategoryAxis;
    cards->append(names);
    chart->addAxis(cards, Qt::AlignLeft);
    series->attachAxis(cards);
    QValueAxis* times = countAxis(most, labels.texts().text(Text::ChartTimesDrawn));
    chart->addAxis(times, Qt::AlignBottom);
    series->attachAxis(times);
    return chart;
}

QChart* suitsChart(const core::JournalStats& stats, const core::JournalLabels& labels,
                   const QLocale& locale, int months) {
    const QString title = labels.texts().text(Text::ChartSuitsTitle);
    if (stats.months.isEmpty()) return nothingToCount(title, labels);
    QChart* chart = newChart(title);
    auto* series = new QPercentBarSeries;
    std::array<QBarSet*, core::ArcanaCount> sets{};
    for (int a = 0; a < core::ArcanaCount; ++a) {
        sets[size_t(a)] = new QBarSet(labels.texts().text(arcanaTexts[size_t(a)]));
        sets[size_t(a)]->setColor(arcanaColours[size_t(a)]);
    }
    QStringList names;
    const auto first = std::max<qsizetype>(0, stats.months.size() - months);
    for (qsizetype m = first; m < stats.months.size(); ++m) {
        names << monthLabel(stats.months[m].first, locale);
        for (int a = 0; a < core::ArcanaCount; ++a)
            *sets[size_t(a)] << stats.months[m].cards[size_t(a)];
    }
    for (QBarSet* set : sets)
        series->append(set);
    chart->addSeries(series);
    auto* axis = new QBarCategoryAxis;
    axis->append(names);
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d"));
    share->setTitleText(labels.texts().text(Text::ChartShare));
    chart->addAxis(share, Qt::AlignLeft);
    series->attachAxis(share);
    return chart;
}

QChart* spreadsChart(const core::JournalStats& stats, const core::JournalLabels& labels) {
    const QString title = labels.texts().text(Text::ChartSpreadsTitle);
    if (stats.spreads.isEmpty()) return nothingToCount(title, labels);
    QChart* chart = newChart(title);
    chart->legend()->hide();
    auto* readings = new QBarSet(labels.texts().text(Text::ChartReadingCount));
    readings->setColor(arcanaColours[0]);
    QStringList names;
    const auto shown = std::min<qsizetype>(ChartBars, stats.spreads.size());
    int most = 0;
    for (qsizetype i = shown - 1; i >= 0; --i) {
        names << unique(labels.spreadName(stats.spreads[i].spread), names);
        *readings << stats.spreads[i].readings;
        most = std::max(most, stats.spreads[i].readings);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(readings);
    chart->addSeries(series);
    auto* spreads = new QBarCategoryAxis;
    spreads->append(names);
    chart->addAxis(spreads, Qt::AlignLeft);
    series->attachAxis(spreads);
    QValueAxis* count = countAxis(most, labels.texts().text(Text::ChartReadingCount));
    chart->addAxis(count, Qt::AlignBottom);
    series->attachAxis(count);
    return chart;
}

} // namespace ui
