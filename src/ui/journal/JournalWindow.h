#pragma once

#include "core/journal/JournalFilter.h"
#include "core/journal/JournalLabels.h"
#include "core/journal/JournalStats.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QLocale>
#include <QSize>
#include <QTimer>

#include <memory>

class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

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
    QLineEdit* searchField() const { return search_; }
    QComboBox* cardBox() const { return card_; }
    QCheckBox* reversedBox() const { return reversedOnly_; }
    QComboBox* spreadBox() const { return spread_; }
    QComboBox* deckBox() const { return deck_; }
    QTabWidget* tabs() const { return tabs_; }
    ReadingPreviewPane* preview() const { return preview_; }
    QLabel* countLabel() const { return count_; }
    // The chart of the tab after the list (0 to 2); null until that tab was first shown.
    QChartView* chartView(int which) const { return charts_[size_t(which)]; }
    core::JournalFilter filter() const;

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
    void refillChoices();
    void retranslate();
    void fitColumns();
    void showSelected();
    void showCount();
    void openSelected();
    void exportCsv();
    void chartsDue();
    void drawVisibleChart();

    JournalContext context_;
    QLocale locale_;
    std::shared_ptr<const core::JournalLabels> labels_;
    std::shared_ptr<const core::JournalLabels> shownLabels_; // the words of the list's search
    QFutureWatcher<std::shared_ptr<Loaded>>* watcher_;
    bool scanAgain_ = false;
    QString selectedPath_;
    QString previewPath_; // the reading the preview shows, with its time

    QLineEdit* search_;
    QLabel *cardLabel_, *spreadLabel_, *deckLabel_;
    QComboBox* card_;
    QCheckBox* reversedOnly_;
    QComboBox* spread_;
    QComboBox* deck_;
    QCheckBox* fromOn_;
    QDateEdit* from_;
    QCheckBox* toOn_;
    QDateEdit* to_;
    QTabWidget* tabs_;
    QTableView* list_;
    JournalModel* model_;
    ReadingPreviewPane* preview_;
    std::array<QChartView*, 3> charts_{}; // made when first shown
    std::array<QVBoxLayout*, 3> chartPages_{};
    QLabel* monthsNote_;
    QLabel* count_;
    QPushButton *export_, *open_, *close_;

    core::JournalStats stats_;
    bool statsDue_ = true;             // the filter changed since stats_ was counted
    std::array<bool, 3> chartDrawn_{}; // whether each chart shows the filter as it is now
    QTimer chartTimer_;                // charts follow typing once it pauses
};

} // namespace ui
