#pragma once

#include "HelpListPanel.h"
#include "core/lang/HelpSearch.h"

namespace core {
class InterfaceTexts;
}
class QListWidget;
class QListWidgetItem;

// The help window's search: a field for the words and the pages that hold them, best first.
// The list follows the field as the user types; Enter in the field opens the best page, Enter
// or a click in the list the chosen one.
class HelpSearchPanel : public HelpListPanel {
    Q_OBJECT

public:
    HelpSearchPanel(core::HelpSearch search, const core::InterfaceTexts& texts,
                    QWidget* parent = nullptr);

    // Puts the cursor in the field, its words selected.
    void focusField();
    QListWidget* results() const { return m_results; }

signals:
    void pageChosen(const QString& path, const core::HelpQuery& query);

protected:
    bool selectFirst() override;

private:
    HelpSearchPanel(core::HelpSearch search, const core::InterfaceTexts& texts,
                    QListWidget* results, QWidget* parent);
    void search(const QString& typed);
    void open(QListWidgetItem* item);

    core::HelpSearch m_search;
    core::HelpQuery m_query;
    QString m_noResults;
    QListWidget* m_results = nullptr;
};
