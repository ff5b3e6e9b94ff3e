#pragma once

#include "core/journal/JournalFilter.h"
#include "core/journal/JournalLabels.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <memory>

namespace ui {

// The journal's list: the readings a filter lets through, one row each, newest first unless the
// user sorts by another column.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Spread, Deck, Cards, Comment, ColumnCount };

    explicit JournalModel(QObject* parent = nullptr);

    // The readings and the words to show them in; the filter is applied anew.
    void setReadings(std::shared_ptr<const core::JournalSearch> search,
                     std::shared_ptr<const core::JournalLabels> labels, const QLocale& locale);
    void setFilter(const core::JournalFilter& filter);
    // The words change (another language); the readings stay.
    void setLabels(std::shared_ptr<const core::JournalLabels> labels, const QLocale& locale);

    const core::JournalSearch* search() const { return search_.get(); }
    std::shared_ptr<const core::JournalSearch> sharedSearch() const { return search_; }
    // The positions in search()->entries() of the rows, in row order.
    const QList<int>& shown() const { return shown_; }
    const core::JournalEntry* entryAt(int row) const;
    // The row of the file, or -1.
    int rowOf(const QString& path) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void applySort();

    std::shared_ptr<const core::JournalSearch> search_;
    std::shared_ptr<const core::JournalLabels> labels_;
    QLocale locale_;
    core::JournalFilter filter_;
    QList<int> filtered_; // the readings the filter lets through, newest first
    QList<int> shown_;    // the same in the order of the rows
    int sortColumn_ = Date;
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
};

} // namespace ui
