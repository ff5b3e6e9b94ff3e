#include "HelpWindow.h"

#include "core/util/TextLimits.h"
#include "platform/ChmArchive.h"
#include "platform/ShellOpener.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using platform::ChmArchive;

namespace {

const QString kScheme = QStringLiteral("chm");

// "chm:/page.html#anchor" for the archive path "/page.html#anchor".
QUrl archiveUrl(const QString& path) {
    const qsizetype hash = path.indexOf(u'#');
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(ChmArchive::normalizedPath(path));
    if (hash >= 0) url.setFragment(path.mid(hash + 1));
    return url;
}

QString archivePath(const QUrl& url) {
    return url.hasFragment() ? url.path() + u'#' + url.fragment() : url.path();
}

// A text browser whose pages, style sheets and pictures come from the archive. Nothing
// outside the archive is loaded into the page.
class ArchiveBrowser : public QTextBrowser {
public:
    ArchiveBrowser(const ChmArchive& archive, QWidget* parent)
        : QTextBrowser(parent), m_archive(archive) {}

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() ? m_base.resolved(name) : name;
        if (url.scheme() != kScheme) return {};
        const QByteArray data = m_archive.object(url.path());
        switch (type) {
        case QTextDocument::HtmlResource:
            if (data.isEmpty())
                return HelpWindow::tr("<p>This page is missing from the help file: %1</p>")
                    .arg(url.path().toHtmlEscaped());
            return data; // the page's own charset declaration decides how it is read
        case QTextDocument::StyleSheetResource:
            return QString::fromUtf8(data);
        default:
            return data.isEmpty() ? QVariant() : QVariant(data);
        }
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        // Relative names of style sheets and pictures are read while the page is being
        // set, so the page's own address must be known before that.
        m_base = name.isRelative() ? m_base.resolved(name) : name;
        QTextBrowser::doSetSource(m_base, type);
    }

private:
    const ChmArchive& m_archive;
    QUrl m_base;
};

} // namespace

HelpWindow::HelpWindow(const QString& chmPath, QWidget* parent,
                       std::shared_ptr<platform::ShellOpener> opener)
    : QDialog(parent), m_archive(std::make_unique<ChmArchive>(chmPath)),
      m_opener(opener ? std::move(opener) : std::make_shared<platform::DesktopShellOpener>()) {
    setModal(false);
    setWindowFlags((windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);
    const QString title = m_archive->title();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
    resize(900, 700);

    auto* backButton = new QToolButton(this);
    backButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    backButton->setToolTip(tr("Back"));
    backButton->setEnabled(false);
    auto* forwardButton = new QToolButton(this);
    forwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forwardButton->setToolTip(tr("Forward"));
    forwardButton->setEnabled(false);
    auto* homeButton = new QToolButton(this);
    homeButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    homeButton->setToolTip(tr("Start page"));

    m_contents = new QTreeWidget(this);
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);
    m_contents->header()->setStretchLastSection(true);
    auto* browser = new ArchiveBrowser(*m_archive, this);
    browser->setOpenLinks(false);
    m_browser = browser;

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 650});

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addWidget(homeButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    if (!m_archive->isOpen()) {
        for (QToolButton* button : {backButton, forwardButton, homeButton})
            button->setEnabled(false);
        m_contents->hide();
        m_browser->setHtml(tr("<h3>Help is not available</h3>"
                              "<p>The help file could not be opened:</p><p><i>%1</i></p>")
                               .arg(chmPath.toHtmlEscaped()));
        return;
    }

    connect(backButton, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(homeButton, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::selectContentsItem);
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpWindow::openContentsItem);
    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpWindow::openContentsItem);

    const auto contents = m_archive->tableOfContents(core::TextLimit::HelpContents);
    fillContents(contents);
    const QString start = m_archive->defaultTopic(contents);
    if (start.isEmpty())
        m_browser->setHtml(tr("<p>The help file holds no pages.</p>"));
    else
        showTopic(start);
}

HelpWindow::~HelpWindow() {
    // The browser reads from the archive until it is gone.
    delete m_browser;
}

bool HelpWindow::hasArchive() const {
    return m_archive->isOpen();
}

void HelpWindow::showTopic(const QString& path) {
    if (m_archive->isOpen()) m_browser->setSource(archiveUrl(path));
}

void HelpWindow::fillContents(const QList<platform::ChmTocEntry>& contents) {
    std::vector<QTreeWidgetItem*> lastAtDepth;
    for (const platform::ChmTocEntry& entry : contents) {
        const auto depth = std::min(size_t(std::max(entry.depth, 0)), lastAtDepth.size());
        QTreeWidgetItem* parent = depth == 0 ? nullptr : lastAtDepth[depth - 1];
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        item->setText(0, entry.title);
        item->setToolTip(0, entry.title);
        item->setData(0, Qt::UserRole, entry.path);
        lastAtDepth.resize(depth);
        lastAtDepth.push_back(item);
    }
    m_contents->expandAll();
}

void HelpWindow::openLink(const QUrl& url) {
    if (url.scheme() == kScheme)
        m_browser->setSource(url);
    else if (url.isValid())
        m_opener->openUrl(url.toString());
}

void HelpWindow::openContentsItem(QTreeWidgetItem* item) {
    if (!item) return;
    const QString path = item->data(0, Qt::UserRole).toString();
    if (path.isEmpty())
        item->setExpanded(!item->isExpanded());
    else if (path.startsWith(u'/'))
        showTopic(path);
    else
        m_opener->openUrl(path);
}

void HelpWindow::selectContentsItem(const QUrl& url) {
    const QString exact = archivePath(url);
    const QString page = url.path();
    QTreeWidgetItem* pageMatch = nullptr;
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        const QString path = (*it)->data(0, Qt::UserRole).toString();
        if (path.compare(exact, Qt::CaseInsensitive) == 0) {
            pageMatch = *it;
            break;
        }
        if (!pageMatch && path.compare(page, Qt::CaseInsensitive) == 0) pageMatch = *it;
    }
    if (pageMatch) {
        m_contents->setCurrentItem(pageMatch);
        m_contents->scrollToItem(pageMatch);
    } else {
        m_contents->clearSelection();
    }
}
