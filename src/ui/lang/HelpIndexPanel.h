#pragma once

#include "HelpListPanel.h"
#include "platform/ChmContents.h"

#include <functional>

namespace core {
class InterfaceTexts;
}
class QTreeWidget;
class QTreeWidgetItem;

// The help window's keyword index: the keywords of the help file in its own order, filtered as
// the user types above them. Enter in the field opens the first keyword left, Enter or a click
// in the list the chosen one; a keyword of several pages lists them beneath it.
class HelpIndexPanel : public HelpListPanel {
    Q_OBJECT

public:
    // `pageTitle` names a page that the index leaves untitled.
    HelpIndexPanel(const QList<platform::ChmKeyword>& keywords, const core::InterfaceTexts& texts,
                   const std::function<QString(const QString& path)>& pageTitle,
                   QWidget* parent = nullptr);

    QTreeWidget* keywords() const { return m_keywords; }

signals:
    void pageChosen(const QString& path);

protected:
    bool selectFirst() override;

private:
    HelpIndexPanel(const QList<platform::ChmKeyword>& keywords, const core::InterfaceTexts& texts,
                   const std::function<QString(const QString& path)>& pageTitle, QTreeWidget* tree,
                   QWidget* parent);
    void filter(const QString& typed);
    void open(QTreeWidgetItem* item);
    QTreeWidgetItem* firstShown() const;

    QString m_noMatch;
    QTreeWidget* m_keywords = nullptr;
};
