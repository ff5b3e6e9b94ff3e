#include "JournalModel.h"

#include <QBrush>
#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QPalette>

#include <algorithm>

namespace ui {

using core::Text;

JournalModel::JournalModel(QObject* parent) : QAbstractTableModel(parent) {}

void JournalModel::setReadings(std::shared_ptr<const core::JournalSearch> search,
                               std::shared_ptr<const core::JournalLabels> labels,
                               const QLocale& locale) {
    beginResetModel();
    search_ = std::move(search);
    labels_ = std::move(labels);
    locale_ = locale;
    filtered_ = search_ ? search_->filter(filter_) : QList<int>();
    applySort();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void JournalModel::setLabels(std::shared_ptr<const core::JournalLabels> labels,
                             const QLocale& locale) {
    beginResetModel();
    labels_ = std::move(labels);
    locale_ = locale;
    applySort();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void JournalModel::setFilter(const core::JournalFilter& filter) {
    if (filter == filter_ && search_) return;
    beginResetModel();
    // Typing on only narrows the list: the readings shown are all that need looking at.
    const bool narrower = core::narrows(filter, filter_);
    filter_ = filter;
    filtered_ = !search_   ? QList<int>()
                : narrower ? search_->filter(filter_, &filtered_)
                           : search_->filter(filter_);
    applySort();
    endResetModel();
}

const core::JournalEntry* JournalModel::entryAt(int row) const {
    if (!search_ || row < 0 || row >= shown_.size()) return nullptr;
    return &search_->entries()[shown_[row]];
}

int JournalModel::rowOf(const QString& path) const {
    for (int row = 0; row < shown_.size(); ++row)
        if (search_->entries()[shown_[row]].path == path) return row;
    return -1;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    const core::JournalEntry* e = entryAt(index.row());
    if (!e || !labels_) return {};
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Date:
            return locale_.toString(e->savedAt(), QLocale::ShortFormat);
        case Spread:
            return e->readable() ? labels_->spreadName(e->spread)
                                 : QFileInfo(e->path).completeBaseName();
        case Deck:
            return e->deck;
        case Cards:
            return e->readable() ? QVariant(int(e->positions.size())) : QVariant();
        case Comment:
            return e->readable() ? e->commentHeadline() : labels_->problemText(*e);
        }
    } else if (role == Qt::ToolTipRole) {
        return QDir::toNativeSeparators(e->path);
    } else if (role == Qt::ForegroundRole && !e->readable()) {
        return QBrush(QPalette().color(QPalette::Disabled, QPalette::Text));
    } else if (role == Qt::TextAlignmentRole && column == Cards) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !labels_) return {};
    static constexpr Text titles[ColumnCount] = {Text::JournalDateColumn, Text::JournalSpreadColumn,
                                                 Text::JournalDeckColumn, Text::JournalCardsColumn,
                                                 Text::JournalCommentColumn};
    return section >= 0 && section < ColumnCount ? labels_->texts().text(titles[section])
                                                 : QVariant();
}

void JournalModel::sort(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    beginResetModel();
    applySort();
    endResetModel();
}

void JournalModel::applySort() {
    // The readings come newest first; that is the date column's descending order.
    shown_ = filtered_;
    if (!search_ || !labels_) return;
    if (sortColumn_ == Date) {
        if (sortOrder_ == Qt::AscendingOrder) std::reverse(shown_.begin(), shown_.end());
        return;
    }
    const bool ascending = sortOrder_ == Qt::AscendingOrder;
    const auto& entries = search_->entries();
    if (sortColumn_ == Cards) {
        std::stable_sort(shown_.begin(), shown_.end(), [&](int a, int b) {
            const auto x = entries[a].positions.size(), y = entries[b].positions.size();
            return ascending ? x < y : x > y;
        });
        return;
    }
    QHash<int, QString> keys;
    for (int row = 0; row < shown_.size(); ++row)
        keys.insert(shown_[row], data(createIndex(row, sortColumn_), Qt::DisplayRole).toString());
    QCollator collator(locale_);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(shown_.begin(), shown_.end(), [&](int a, int b) {
        const int order = collator.compare(keys[a], keys[b]);
        return ascending ? order < 0 : order > 0;
    });
}

} // namespace ui
