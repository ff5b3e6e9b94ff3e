#pragma once

#include "platform/ChmContents.h"

#include <QDialog>

#include <memory>

namespace core {
class HelpQuery;
class InterfaceTexts;
} // namespace core
namespace platform {
class ChmArchive;
class ShellOpener;
} // namespace platform
class HelpBrowser;
class HelpIndexPanel;
class HelpSearchPanel;
class QAction;
class QKeyEvent;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// A help viewer for desktops that have no program for CHM files: the contents, the keyword
// index and the search at the left, the pages at the right, everything read from the archive.
// Links inside the archive are followed here; other links go to the desktop through `opener`
// (the desktop itself when none is given). The window's title names the page shown. Ctrl+F
// goes to the search field; F3 and Shift+F3 step through the words a search marked. The window's
// own keys come before the table's, whose menu keys work in every window of the program.
// The window is not modal; callers usually create it with `new`, set Qt::WA_DeleteOnClose
// and show() it. When the archive cannot be opened, the window says so instead.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(const QString& chmPath, const core::InterfaceTexts& texts, QWidget* parent = nullptr,
               std::shared_ptr<platform::ShellOpener> opener = {});
    ~HelpWindow() override;

    bool hasArchive() const;
    // Shows a page of the archive, such as "/options.html#enlarged".
    void showTopic(const QString& path);
    // Ctrl+F: the search tab, the cursor in its field.
    void startSearch();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* ownAction(const QKeyEvent* key) const;
    void fillContents(const QList<platform::ChmTocEntry>& contents);
    void openLink(const QUrl& url);
    void openContentsItem(QTreeWidgetItem* item);
    void openFound(const QString& path, const core::HelpQuery& query);
    void pageShown(const QUrl& url);

    std::unique_ptr<platform::ChmArchive> m_archive;
    std::shared_ptr<platform::ShellOpener> m_opener;
    QString m_caption;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    HelpSearchPanel* m_search = nullptr;
    HelpIndexPanel* m_index = nullptr;
    HelpBrowser* m_browser = nullptr;
};
