#include "HelpSearchPanel.h"

#include "core/lang/InterfaceTexts.h"

#include <QLineEdit>
#include <QListWidget>

using core::Text;

HelpSearchPanel::HelpSearchPanel(core::HelpSearch search, const core::InterfaceTexts& texts,
                                 QWidget* parent)
    : HelpSearchPanel(std::move(search), texts, new QListWidget, parent) {}

HelpSearchPanel::HelpSearchPanel(core::HelpSearch search, const core::InterfaceTexts& texts,
                                 QListWidget* results, QWidget* parent)
    : HelpListPanel(texts.text(Text::HelpSearchHint), results, parent), m_search(std::move(search)),
      m_noResults(texts.text(Text::HelpNoResults)), m_results(results) {
    if (!m_search.isAvailable()) {
        setUnavailable(texts.text(Text::HelpNoSearchIndex));
        return;
    }
    connect(field(), &QLineEdit::textChanged, this, &HelpSearchPanel::search);
    connect(field(), &QLineEdit::returnPressed, this, [this] {
        open(m_results->currentItem() ? m_results->currentItem() : m_results->item(0));
    });
    connect(m_results, &QListWidget::itemActivated, this, &HelpSearchPanel::open);
    connect(m_results, &QListWidget::itemClicked, this, &HelpSearchPanel::open);
}

void HelpSearchPanel::focusField() {
    field()->setFocus(Qt::ShortcutFocusReason);
    field()->selectAll();
}

bool HelpSearchPanel::selectFirst() {
    if (m_results->count() == 0) return false;
    if (!m_results->currentItem()) m_results->setCurrentRow(0);
    return true;
}

void HelpSearchPanel::search(const QString& typed) {
    m_query = core::HelpQuery(typed);
    m_results->clear();
    const QList<core::HelpPage> pages = m_search.find(m_query);
    for (const core::HelpPage& page : pages) {
        auto* item = new QListWidgetItem(page.title, m_results);
        item->setToolTip(page.title);
        item->setData(Qt::UserRole, page.path);
    }
    setNote(pages.isEmpty() && !m_query.isEmpty() ? m_noResults : QString());
}

void HelpSearchPanel::open(QListWidgetItem* item) {
    if (!item) return;
    m_results->setCurrentItem(item);
    emit pageChosen(item->data(Qt::UserRole).toString(), m_query);
}
