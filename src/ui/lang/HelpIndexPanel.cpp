#include "HelpIndexPanel.h"

#include "TreeByDepth.h"
#include "core/lang/HelpSearch.h"
#include "core/lang/InterfaceTexts.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using core::Text;

namespace {

constexpr int kPathRole = Qt::UserRole;

} // namespace

HelpIndexPanel::HelpIndexPanel(const QList<platform::ChmKeyword>& keywords,
                               const core::InterfaceTexts& texts,
                               const std::function<QString(const QString& path)>& pageTitle,
                               QWidget* parent)
    : HelpIndexPanel(keywords, texts, pageTitle, new QTreeWidget, parent) {}

HelpIndexPanel::HelpIndexPanel(const QList<platform::ChmKeyword>& keywords,
                               const core::InterfaceTexts& texts,
                               const std::function<QString(const QString& path)>& pageTitle,
                               QTreeWidget* tree, QWidget* parent)
    : HelpListPanel(texts.text(Text::HelpIndexHint), tree, parent),
      m_noMatch(texts.text(Text::HelpNoKeywords)), m_keywords(tree) {
    m_keywords->setHeaderHidden(true);
    m_keywords->setColumnCount(1);
    m_keywords->setRootIsDecorated(false);
    m_keywords->header()->setStretchLastSection(true);
    if (keywords.isEmpty()) {
        setUnavailable(texts.text(Text::HelpNoKeywordIndex));
        return;
    }

    // Sub-keywords hang under the keyword before them; a keyword of several pages lists them.
    TreeByDepth items(m_keywords);
    for (const platform::ChmKeyword& keyword : keywords) {
        QTreeWidgetItem* item = items.add(keyword.depth);
        item->setText(0, keyword.keyword);
        item->setToolTip(0, keyword.keyword);
        if (keyword.pages.size() == 1) {
            item->setData(0, kPathRole, keyword.pages.first().path);
        } else {
            for (const platform::ChmTocEntry& page : keyword.pages) {
                auto* pageItem = new QTreeWidgetItem(item);
                pageItem->setText(0, page.title.isEmpty() ? pageTitle(page.path) : page.title);
                pageItem->setData(0, kPathRole, page.path);
            }
        }
        if (item->parent() || item->childCount() > 0) m_keywords->setRootIsDecorated(true);
    }
    m_keywords->expandAll();

    connect(field(), &QLineEdit::textChanged, this, &HelpIndexPanel::filter);
    connect(field(), &QLineEdit::returnPressed, this, [this] {
        QTreeWidgetItem* current = m_keywords->currentItem();
        open(current && !current->isHidden() ? current : firstShown());
    });
    connect(m_keywords, &QTreeWidget::itemActivated, this, &HelpIndexPanel::open);
    connect(m_keywords, &QTreeWidget::itemClicked, this, &HelpIndexPanel::open);
}

bool HelpIndexPanel::selectFirst() {
    QTreeWidgetItem* first = firstShown();
    if (!first) return false;
    QTreeWidgetItem* current = m_keywords->currentItem();
    if (!current || current->isHidden()) m_keywords->setCurrentItem(first);
    return true;
}

void HelpIndexPanel::filter(const QString& typed) {
    const core::HelpKeywordFilter wanted(typed);
    // A keyword stays when it matches, when a keyword above it does, or when one below it does.
    std::function<bool(QTreeWidgetItem*, bool)> show = [&](QTreeWidgetItem* item, bool shown) {
        shown = shown || wanted.matches(item->text(0));
        bool any = shown;
        for (int i = 0; i < item->childCount(); ++i)
            any = show(item->child(i), shown) || any;
        item->setHidden(!any);
        return any;
    };
    bool any = false;
    for (int i = 0; i < m_keywords->topLevelItemCount(); ++i)
        any = show(m_keywords->topLevelItem(i), false) || any;
    setNote(any ? QString() : m_noMatch);
    if (QTreeWidgetItem* first = firstShown()) {
        m_keywords->setCurrentItem(first);
        m_keywords->scrollToItem(first);
    }
}

QTreeWidgetItem* HelpIndexPanel::firstShown() const {
    for (QTreeWidgetItemIterator it(m_keywords, QTreeWidgetItemIterator::NotHidden); *it; ++it)
        return *it;
    return nullptr;
}

void HelpIndexPanel::open(QTreeWidgetItem* item) {
    if (!item) return;
    m_keywords->setCurrentItem(item);
    QString path = item->data(0, kPathRole).toString();
    // A keyword of several pages opens the first of them.
    if (path.isEmpty() && item->childCount() > 0)
        path = item->child(0)->data(0, kPathRole).toString();
    if (!path.isEmpty()) emit pageChosen(path);
}
