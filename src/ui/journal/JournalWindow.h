#pragma once

#include "core/journal/JournalFilter.h"
#include "core/journal/JournalLabels.h"
#include "ui/journal/JournalChartPages.h"
#include "ui/journal/JournalFilterBar.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QLocale>
#include <QSize>

#include <memory>

class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace ui {

class JournalModel;
class ReadingPreviewPane;

// What the journal takes from the program: its folders, the language with its texts and
// catalogue, and how large a card lies on the table.
struct JournalContext {
    core::ProgramFolders folders;
    QString language;
    core::InterfaceTexts texts;
    QStringList catalogue;
    QSize cardSize;
    QString defaultDeck;
};

// Readings > Journal: every saved reading at a glance, newest first, with a preview of the one
// chosen; search and filters as the user types; the statistics of what the filter lets through
// drawn as charts; the list exported as CSV. The files are read on another thread and never
// written; a double click or Enter opens a reading on the table.
class JournalWindow : public QDialog {
    Q_OBJECT
public:
    explicit JournalWindow(QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Shows the window in front with what is in the folders now, in the context's language.
    void showJournal(const JournalContext& context);
    // The context changed (another language): texts, titles and charts follow.
    void setContext(const JournalContext& context);
    // Looks through the folders again on another thread; the list follows when done.
    void refresh();
    bool loading() const;

    JournalModel* model() const { return model_; }
    QTableView* list() const { return list_; }
    QLineEdit* searchField() const { return filters_->searchField(); }
    QComboBox* cardBox() const { return filters_->cardBox(); }
    QCheckBox* reversedBox() const { return filters_->reversedBox(); }
    QComboBox* spreadBox() const { return filters_->spreadBox(); }
    QComboBox* deckBox() const { return filters_->deckBox(); }
    QTabWidget* tabs() const { return tabs_; }
    ReadingPreviewPane* preview() const { return preview_; }
    QLabel* countLabel() const { return count_; }
    // The chart of the tab after the list (0 to 2); null until that tab was first shown.
    QChartView* chartView(int which) const { return charts_->view(which); }
    core::JournalFilter filter() const { return filters_->filter(); }

signals:
    void openReading(const QString& path);
    // A look through the folders ended and the list shows it.
    void loaded();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Loaded;
    void scanFinished();
    void applyFilter();
    void retranslate();
    void fitColumns();
    void showSelected();
    void showCount();
    void openSelected();
    void exportCsv();

    JournalContext context_;
    QLocale locale_;
    std::shared_ptr<const core::JournalLabels> labels_;
    std::shared_ptr<const core::JournalLabels> shownLabels_; // the words of the list's search
    QFutureWatcher<std::shared_ptr<Loaded>>* watcher_;
    bool scanAgain_ = false;
    QString selectedPath_;
    QString previewPath_; // the reading the preview shows, with its time

    JournalFilterBar* filters_;
    QTabWidget* tabs_;
    QTableView* list_;
    JournalModel* model_;
    ReadingPreviewPane* preview_;
    JournalChartPages* charts_;
    QLabel* count_;
    QPushButton *export_, *open_, *close_;
};

} // namespace ui
