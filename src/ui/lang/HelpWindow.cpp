#include "HelpWindow.h"

#include "HelpBrowser.h"
#include "HelpIcons.h"
#include "HelpIndexPanel.h"
#include "HelpSearchPanel.h"
#include "TreeByDepth.h"
#include "core/lang/HelpSearch.h"
#include "core/lang/InterfaceTexts.h"
#include "core/util/TextLimits.h"
#include "platform/ChmArchive.h"
#include "platform/ShellOpener.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using core::Text;
using platform::ChmArchive;

namespace {

// A tool action whose tooltip names its keys, as the desktop writes them.
QAction* toolAction(QWidget* window, const QIcon& icon, const QString& text,
                    const QList<QKeySequence>& keys) {
    auto* action = new QAction(icon, text, window);
    action->setShortcuts(keys);
    QString tip = text;
    if (!keys.isEmpty())
        tip += QStringLiteral(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
    action->setToolTip(tip);
    window->addAction(action);
    return action;
}

// The standard keys of a command after the ones named for it, each once.
QList<QKeySequence> keysWith(QList<QKeySequence> keys, QKeySequence::StandardKey standard) {
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key)) keys.append(key);
    return keys;
}

} // namespace

HelpWindow::HelpWindow(const QString& chmPath, const core::InterfaceTexts& texts, QWidget* parent,
                       std::shared_ptr<platform::ShellOpener> opener)
    : QDialog(parent), m_archive(std::make_unique<ChmArchive>(chmPath)),
      m_opener(opener ? std::move(opener) : std::make_shared<platform::DesktopShellOpener>()),
      m_caption(texts.text(Text::HelpCaption)) {
    setModal(false);
    setWindowFlags((windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(m_caption);
    resize(900, 700);

    QAction* back =
        toolAction(this, style()->standardIcon(QStyle::SP_ArrowBack), texts.text(Text::HelpBack),
                   QKeySequence::keyBindings(QKeySequence::Back));
    QAction* forward =
        toolAction(this, style()->standardIcon(QStyle::SP_ArrowForward),
                   texts.text(Text::HelpForward), QKeySequence::keyBindings(QKeySequence::Forward));
    QAction* home = toolAction(this, helpIcon(HelpIcon::StartPage), texts.text(Text::HelpStartPage),
                               {QKeySequence(Qt::ALT | Qt::Key_Home)});
    QAction* previousMark =
        toolAction(this, helpIcon(HelpIcon::PreviousMark), texts.text(Text::HelpPreviousMark),
                   keysWith({QKeySequence(Qt::SHIFT | Qt::Key_F3)}, QKeySequence::FindPrevious));
    QAction* nextMark =
        toolAction(this, helpIcon(HelpIcon::NextMark), texts.text(Text::HelpNextMark),
                   keysWith({QKeySequence(Qt::Key_F3)}, QKeySequence::FindNext));
    auto* find = new QAction(this);
    find->setShortcuts(QKeySequence::Find);
    addAction(find);
    for (QAction* action : {back, forward, previousMark, nextMark})
        action->setEnabled(false);

    auto* tools = new QToolBar(this);
    tools->setIconSize(QSize(22, 22));
    tools->addAction(back);
    tools->addAction(forward);
    tools->addAction(home);
    tools->addSeparator();
    tools->addAction(previousMark);
    tools->addAction(nextMark);

    m_browser = new HelpBrowser(*m_archive, texts.text(Text::HelpPageMissing), this);
    m_tabs = new QTabWidget(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);

    if (!m_archive->isOpen()) {
        home->setEnabled(false);
        m_tabs->hide();
        m_browser->setHtml(QStringLiteral("<h3>%1</h3><p>%2</p><p><i>%3</i></p>")
                               .arg(texts.text(Text::HelpUnavailable).toHtmlEscaped(),
                                    texts.text(Text::HelpCannotOpen).toHtmlEscaped(),
                                    chmPath.toHtmlEscaped()));
        return;
    }

    const auto contents = m_archive->tableOfContents(core::TextLimit::HelpContents);
    const core::HelpSearch search(m_archive->fullTextIndex(), m_archive->topics(), contents);
    m_contents = new QTreeWidget(this);
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);
    m_contents->header()->setStretchLastSection(true);
    m_index = new HelpIndexPanel(
        m_archive->keywordIndex(core::TextLimit::HelpContents), texts,
        [&search](const QString& path) { return search.pageTitle(path); }, this);
    m_search = new HelpSearchPanel(search, texts, this);
    m_tabs->addTab(m_contents, texts.text(Text::HelpContentsTab));
    m_tabs->addTab(m_index, texts.text(Text::HelpIndexTab));
    m_tabs->addTab(m_search, texts.text(Text::HelpSearchTab));

    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(home, &QAction::triggered, m_browser, &QTextBrowser::home);
    connect(previousMark, &QAction::triggered, m_browser, &HelpBrowser::previousMark);
    connect(nextMark, &QAction::triggered, m_browser, &HelpBrowser::nextMark);
    connect(find, &QAction::triggered, this, &HelpWindow::startSearch);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &HelpBrowser::marksChanged, this, [previousMark, nextMark](int count) {
        previousMark->setEnabled(count > 0);
        nextMark->setEnabled(count > 0);
    });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpWindow::openContentsItem);
    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpWindow::openContentsItem);
    connect(m_index, &HelpIndexPanel::pageChosen, this, &HelpWindow::showTopic);
    connect(m_search, &HelpSearchPanel::pageChosen, this, &HelpWindow::openFound);

    fillContents(contents);
    const QString start = m_archive->defaultTopic(contents);
    if (start.isEmpty())
        m_browser->setHtml(
            QStringLiteral("<p>%1</p>").arg(texts.text(Text::HelpNoPages).toHtmlEscaped()));
    else
        showTopic(start);
}

HelpWindow::~HelpWindow() {
    // The browser reads from the archive until it is gone.
    delete m_browser;
}

QAction* HelpWindow::ownAction(const QKeyEvent* key) const {
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : actions())
        if (action->shortcuts().contains(pressed)) return action;
    return nullptr;
}

bool HelpWindow::event(QEvent* event) {
    // Claiming the key here makes it arrive as a key press instead of going to a shortcut of
    // the table (F3 makes a new spread there).
    if (event->type() == QEvent::ShortcutOverride && ownAction(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (QAction* action = ownAction(event)) {
        if (action->isEnabled()) action->trigger();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool HelpWindow::hasArchive() const {
    return m_archive->isOpen();
}

void HelpWindow::showTopic(const QString& path) {
    if (m_archive->isOpen()) m_browser->setSource(HelpBrowser::archiveUrl(path));
}

void HelpWindow::startSearch() {
    if (!m_search) return;
    m_tabs->setCurrentWidget(m_search);
    m_search->focusField();
}

void HelpWindow::openFound(const QString& path, const core::HelpQuery& query) {
    showTopic(path);
    m_browser->markWords(query);
}

void HelpWindow::fillContents(const QList<platform::ChmTocEntry>& contents) {
    TreeByDepth items(m_contents);
    for (const platform::ChmTocEntry& entry : contents) {
        QTreeWidgetItem* item = items.add(entry.depth);
        item->setText(0, entry.title);
        item->setToolTip(0, entry.title);
        item->setData(0, Qt::UserRole, entry.path);
    }
    m_contents->expandAll();
}

void HelpWindow::openLink(const QUrl& url) {
    if (HelpBrowser::isArchiveUrl(url))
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

// The window's title names the page; the contents show where it stands.
void HelpWindow::pageShown(const QUrl& url) {
    const QString title = m_browser->documentTitle().simplified();
    setWindowTitle(title.isEmpty() ? m_caption : m_caption + QStringLiteral(" — ") + title);

    const QString exact = HelpBrowser::archivePath(url);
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
