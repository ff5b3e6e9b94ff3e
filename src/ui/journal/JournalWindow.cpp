#include "JournalWindow.h"

#include "core/journal/JournalCsv.h"
#include "core/journal/JournalIndex.h"
#include "core/lang/FailureMessage.h"
#include "core/lang/LangPack.h"
#include "core/util/TextFiles.h"
#include "ui/common/SaveFileChoice.h"
#include "ui/journal/JournalModel.h"
#include "ui/journal/ReadingPreviewPane.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace ui {

using core::Text;

namespace {

enum Tab { ReadingsTab, CardsTab, SuitsTab, SpreadsTab };

QLocale localeOf(const QString& language) {
    return core::packLocale(language).value_or(QLocale(QLocale::English));
}

// Enter in the list opens the reading, as a double click does.
class ReadingList : public QTableView {
public:
    using QTableView::QTableView;
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

// What a look through the folders gives the window: the readings with their search texts.
struct JournalWindow::Loaded {
    std::shared_ptr<const core::JournalSearch> search;
    std::shared_ptr<const core::JournalLabels> labels; // the words its search texts are in
};

JournalWindow::JournalWindow(QWidget* parent)
    : QDialog(parent), watcher_(new QFutureWatcher<std::shared_ptr<Loaded>>(this)) {
    // A window of its own beside the table, not a dialog held above it: a reading opened from
    // the journal comes up on the table in front of it.
    setWindowFlags(Qt::Window);
    setSizeGripEnabled(true);

    filters_ = new JournalFilterBar(this);

    model_ = new JournalModel(this);
    auto* list = new ReadingList(this);
    list->onEnter = [this] { openSelected(); };
    list_ = list;
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(true);
    list_->sortByColumn(JournalModel::Date, Qt::DescendingOrder);
    list_->setWordWrap(false);
    list_->setAlternatingRowColors(true);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 8);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->horizontalHeader()->setHighlightSections(false);
    preview_ = new ReadingPreviewPane(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(list_);
    split->addWidget(preview_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({620, 380});
    split->setChildrenCollapsible(false);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(split, QString());
    charts_ = new JournalChartPages(tabs_, model_, this);

    count_ = new QLabel(this);
    export_ = new QPushButton(this);
    open_ = new QPushButton(this);
    close_ = new QPushButton(this);
    open_->setDefault(false);
    open_->setAutoDefault(false);
    export_->setAutoDefault(false);
    close_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(count_, 1);
    buttons->addWidget(export_);
    buttons->addWidget(open_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filters_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    connect(watcher_, &QFutureWatcher<std::shared_ptr<Loaded>>::finished, this,
            &JournalWindow::scanFinished);
    connect(filters_, &JournalFilterBar::changed, this, &JournalWindow::applyFilter);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &JournalWindow::showSelected);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // The reading chosen before stays chosen while the filter lets it through.
        const int row = model_->rowOf(selectedPath_);
        list_->setCurrentIndex(model_->index(row < 0 ? 0 : row, 0));
        showSelected();
    });
    connect(list_, &QAbstractItemView::doubleClicked, this, &JournalWindow::openSelected);
    connect(open_, &QPushButton::clicked, this, &JournalWindow::openSelected);
    connect(export_, &QPushButton::clicked, this, &JournalWindow::exportCsv);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
}

JournalWindow::~JournalWindow() {
    watcher_->waitForFinished();
}

void JournalWindow::showJournal(const JournalContext& context) {
    setContext(context);
    if (!isVisible()) {
        const QSize screen = parentWidget() ? parentWidget()->size() : QSize(1024, 768);
        resize(std::min(1200, screen.width() * 9 / 10), std::min(820, screen.height() * 9 / 10));
    }
    // The folders are looked through while the window comes up.
    refresh();
    show();
    raise();
    activateWindow();
    filters_->setFocus();
}

void JournalWindow::setContext(const JournalContext& context) {
    const bool sameWords = labels_ && context.language == context_.language &&
                           context.texts.langlist() == context_.texts.langlist();
    context_ = context;
    locale_ = localeOf(context.language);
    if (sameWords) return;
    labels_ =
        std::make_shared<core::JournalLabels>(context.folders, context.language, context.texts);
    retranslate();
    // The search texts hold card titles in the old words: the readings are looked at anew.
    if (model_->search()) refresh();
}

void JournalWindow::retranslate() {
    const core::InterfaceTexts& t = context_.texts;
    setWindowTitle(t.text(Text::JournalCaption));
    tabs_->setTabText(ReadingsTab, t.text(Text::JournalReadingsTab));
    tabs_->setTabText(CardsTab, t.text(Text::JournalCardsTab));
    tabs_->setTabText(SuitsTab, t.text(Text::JournalSuitsTab));
    tabs_->setTabText(SpreadsTab, t.text(Text::JournalSpreadsTab));
    export_->setText(t.text(Text::JournalExport));
    open_->setText(t.text(Text::JournalOpen));
    close_->setText(t.text(Text::Close));
    filters_->retranslate(t, locale_);
    filters_->refillChoices(t, *labels_, model_->search());
    model_->setLabels(labels_, locale_);
    fitColumns();
    previewPath_.clear();
    charts_->setWords(labels_, locale_, t.text(Text::ChartRecentMonths));
    showCount();
}

void JournalWindow::fitColumns() {
    // Wide enough for the longest date and a usual name; the comment takes the rest.
    const QFontMetrics metrics = list_->fontMetrics();
    const int pad = 2 * metrics.averageCharWidth() + 8;
    const QString longDate =
        locale_.toString(QDateTime(QDate(2026, 12, 28), QTime(22, 58)), QLocale::ShortFormat);
    list_->setColumnWidth(JournalModel::Date, metrics.horizontalAdvance(longDate) + pad);
    list_->setColumnWidth(JournalModel::Spread, metrics.averageCharWidth() * 18 + pad);
    list_->setColumnWidth(JournalModel::Deck, metrics.averageCharWidth() * 9 + pad);
    list_->setColumnWidth(JournalModel::Cards,
                          metrics.horizontalAdvance(context_.texts.text(Text::JournalCardsColumn)) +
                              pad);
}

void JournalWindow::refresh() {
    if (watcher_->isRunning()) {
        scanAgain_ = true;
        return;
    }
    if (!model_->search()) count_->setText(context_.texts.text(Text::JournalReading));
    const QStringList folders = context_.folders.savedFolders();
    const auto labels = labels_;
    // What the list shows, if it is in today's words: a look that finds the same leaves it be.
    const auto shown = shownLabels_ == labels_ ? model_->sharedSearch() : nullptr;
    watcher_->setFuture(QtConcurrent::run([folders, labels, shown] {
        const QString cacheFile = core::journalCacheFile(folders);
        const core::JournalScan scan =
            core::scanJournal(folders, core::loadJournalCache(cacheFile));
        // The cache is only a help: a cache that cannot be written costs the next look a
        // fresh reading, nothing more.
        if (scan.changed) core::saveJournalCache(cacheFile, scan.entries);
        auto loaded = std::make_shared<Loaded>();
        loaded->labels = labels;
        if (shown && shown->entries() == scan.entries)
            loaded->search = shown;
        else
            loaded->search = std::make_shared<const core::JournalSearch>(scan.entries, *labels);
        return loaded;
    }));
}

bool JournalWindow::loading() const {
    return watcher_->isRunning();
}

void JournalWindow::scanFinished() {
    const std::shared_ptr<Loaded> result = watcher_->result();
    if (scanAgain_) {
        scanAgain_ = false;
        refresh();
        return;
    }
    // Nothing changed in the folders: the list, its place and the charts stay as they are.
    if (result->search == model_->sharedSearch()) {
        emit loaded();
        return;
    }
    shownLabels_ = result->labels;
    model_->setReadings(result->search, labels_, locale_);
    previewPath_.clear();
    showSelected();
    filters_->refillChoices(context_.texts, *labels_, model_->search());
    applyFilter();
    emit loaded();
}

void JournalWindow::applyFilter() {
    model_->setFilter(filter());
    showCount();
    // The statistics are counted when a chart is drawn, once typing pauses.
    charts_->filterChanged();
}

void JournalWindow::showCount() {
    const core::JournalSearch* search = model_->search();
    if (!search) return;
    const int total = int(search->entries().size());
    const int shown = int(model_->shown().size());
    const core::InterfaceTexts& t = context_.texts;
    if (total == 0)
        count_->setText(t.text(Text::JournalEmpty));
    else if (shown == 0)
        count_->setText(t.text(Text::JournalNoMatch));
    else
        count_->setText(t.text(Text::JournalCount).arg(shown).arg(total));
    open_->setEnabled(shown > 0);
    export_->setEnabled(shown > 0);
}

void JournalWindow::showSelected() {
    const int row = list_->currentIndex().row();
    const core::JournalEntry* entry = model_->entryAt(row);
    if (entry) selectedPath_ = entry->path;
    // Typing in the search field keeps the reading chosen: it is not drawn again.
    const QString shown =
        entry ? entry->path + u'\n' + QString::number(entry->modified) : QString();
    if (shown == previewPath_ && !shown.isEmpty()) return;
    previewPath_ = shown;
    core::PreviewSources sources{&context_.folders, context_.language, context_.catalogue,
                                 context_.cardSize, context_.defaultDeck};
    preview_->showEntry(entry, *labels_, sources, locale_);
}

void JournalWindow::openSelected() {
    const core::JournalEntry* entry = model_->entryAt(list_->currentIndex().row());
    if (!entry) return;
    // A copy: the table's messages run while the folders may be read anew, and the entry goes.
    const QString path = entry->path;
    emit openReading(path);
}

void JournalWindow::exportCsv() {
    const core::JournalSearch* search = model_->search();
    if (!search || model_->shown().isEmpty()) return;
    // The list as it is at the click: while the dialog is open the folders may be read anew.
    const QStringList lines = core::journalCsvLines(search->entries(), model_->shown(), *labels_);
    const core::InterfaceTexts& t = context_.texts;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(t.text(Text::CsvFiles) + QStringLiteral(" (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
    dialog.selectFile(core::SlashesToDots(t.text(Text::JournalCaption)) + u' ' +
                      QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv"));
    const auto path = chooseFileToSave(dialog, QStringLiteral("csv"), t);
    if (!path) return;
    if (const core::WriteOutcome written = core::writeTextLines(*path, lines); !written) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"),
                        core::failureMessage(t.text(Text::CouldNotWrite), written, t),
                        QMessageBox::Ok, this);
        box.exec();
    }
}

void JournalWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Back in the journal after saving a reading on the table: what changed in the folders is
    // read (only that, thanks to the cache).
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && model_->search())
        refresh();
}

} // namespace ui
