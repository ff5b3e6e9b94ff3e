#pragma once

#include <QTreeWidget>

#include <algorithm>
#include <vector>

// Fills a tree from a list whose entries give their depth (a contents list, a keyword index):
// each entry goes beneath the last entry one level up; a depth that skips levels counts as one
// level deeper than the entry before.
class TreeByDepth {
public:
    explicit TreeByDepth(QTreeWidget* tree) : m_tree(tree) {}

    QTreeWidgetItem* add(int depth) {
        const auto level = std::min(size_t(std::max(depth, 0)), m_last.size());
        QTreeWidgetItem* parent = level == 0 ? nullptr : m_last[level - 1];
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        m_last.resize(level);
        m_last.push_back(item);
        return item;
    }

private:
    QTreeWidget* m_tree;
    std::vector<QTreeWidgetItem*> m_last;
};
