#pragma once

#include "platform/ChmContents.h"

#include <QDialog>

#include <memory>

namespace platform {
class ChmArchive;
class ShellOpener;
} // namespace platform
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// A help viewer for desktops that have no program for CHM files: the table of contents at
// the left and the pages at the right, every page, style sheet and picture read from the
// archive. Links inside the archive are followed here; other links go to the desktop through
// `opener` (the desktop itself when none is given).
// The window is not modal; callers usually create it with `new`, set Qt::WA_DeleteOnClose
// and show() it. When the archive cannot be opened, the window says so instead.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(const QString& chmPath, QWidget* parent = nullptr,
                        std::shared_ptr<platform::ShellOpener> opener = {});
    ~HelpWindow() override;

    bool hasArchive() const;
    // Shows a page of the archive, such as "/options.html#enlarged".
    void showTopic(const QString& path);

private:
    void fillContents(const QList<platform::ChmTocEntry>& contents);
    void openLink(const QUrl& url);
    void openContentsItem(QTreeWidgetItem* item);
    void selectContentsItem(const QUrl& url);

    std::unique_ptr<platform::ChmArchive> m_archive;
    std::shared_ptr<platform::ShellOpener> m_opener;
    QTreeWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
};
