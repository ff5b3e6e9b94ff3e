#pragma once

#include "core/app/ProgramState.h"
#include "core/app/TableOperations.h"
#include "core/app/TableView.h"
#include "core/deck/PictureCache.h"
#include "core/deck/Random.h"
#include "ui/app/CardBacks.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QColorDialog;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

namespace core {
class Pacer;
}

namespace platform {
class Clock;
class SettingsStore;
class ShellOpener;
} // namespace platform

namespace ui {

class ClickableImage;
class PositionImage;
class TableCanvas;
class TForm9;

// The main window: the table on which the whole reading takes place. It owns the program state
// and translates menu commands, clicks and paints into operations on it.
class TForm1 : public QMainWindow, public core::TableView {
    Q_OBJECT
public:
    struct Options {
        QString tarotDir;     // the program folder; the executable's folder when empty
        QString settingsFile; // a settings file of its own (tests); the user's settings when empty
        QRect screen;         // the screen to cover; the primary screen's available area when empty
        std::shared_ptr<platform::ShellOpener> opener;
        std::shared_ptr<platform::Clock> clock;
        std::shared_ptr<core::Pacer> pacer;      // timers when empty
        std::optional<std::uint32_t> randomSeed; // the clock seeds the generator when empty
    };

    explicit TForm1(Options options = {});
    ~TForm1() override;

    core::ProgramState& state() { return st; }
    core::TableOperations& operations() { return *ops_; }
    TableCanvas* canvas() const { return canvas_; }
    QString helpFile() const { return helpFile_; }

    // Main menu.
    QMenu* Menu1;
    QAction* SelectlayoutF12;
    QAction* Openreading1;
    QAction* Savecurrentreading1;
    QAction* Input1;
    QAction* Print1;
    QAction* Exit1;
    QAction* SelectlayoutF11;
    QMenu* Spreads1;
    QAction* Createnewspread1;
    QAction* Editspread1;
    QMenu* View1;
    QAction* RemoveDeck1;
    QAction* Backgroundcolor1;
    QAction* Defaultbackground1;
    QAction* Showlayouttips1;
    QMenu* Menu2;
    QAction* Selectdesk1;
    QAction* MajorArcanaonly1;
    QAction* Usereversedpositions1;
    QAction* Drawcardsautomatically1;
    QAction* CutDeck1;
    QAction* Cutdeckin3piles1;
    QAction* Resizeenlargedcard1;
    QAction* SaveRestoredata1;
    QAction* Language1;
    QMenu* Help1;
    QAction* Contents1;
    QAction* About1;

    // Table controls.
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QFrame* Panel1;
    QFrame* Panel2;
    QScrollArea* ScrollBox1;
    QWidget* spreadArea; // the scrolled content of ScrollBox1
    QPointer<QWidget> specImg;
    QPointer<ClickableImage> AdditImg;
    std::array<QPointer<PositionImage>, core::MaxCards> crdbmp;
    QColorDialog* ColorDialog1 = nullptr;
    TForm9* commfo = nullptr;

public slots:
    void Backgroundcolor1Click();
    void Defaultbackground1Click();
    void RemoveDeck1Click();
    void RemoveDeck();
    void RestoreDeck();
    void Contents1Click();
    void Exit1Click();
    void LoadLangu();
    void AdditClick();

public:
    // What the table's operations ask of the screen.
    int windowWidth() const override { return outer_.width(); }
    int windowHeight() const override { return outer_.height(); }
    void showMessage(const QString& text) override;
    std::optional<QString> chooseSpread(const QString& caption, bool forEdit) override;
    std::optional<CardChoice> chooseCard(const CardRequest& request) override;
    void openMeaning(int card, bool reversed, const QString& position) override;
    void controlsChanged() override;
    void positionsRebuilt() override;
    void positionChanged(int position) override;
    void tipsChanged() override;
    void additionalCardChanged() override;
    void tableChanged() override;
    void hideComments() override;
    void drawLargeBack(QPoint at) override;
    QImage grabTable(QRect rect) override;
    void drawOnTable(const QImage& picture, QPoint at, QRect source) override;
    void fillTable(QRect rect) override;
    void flushTable() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void buildMenu();
    void buildTable();
    void layOutTable();
    void applyBackground();
    void applyOptionMarks();
    void repaintEmptyPositions();
    void renderPosition(int i);
    QSize positionSize() const;
    void FormPaint(QPainter& painter);
    void WMMouseWheel(int delta);
    int outerWidth() const;
    int outerHeight() const;

    core::ProgramState st;
    Options options_;
    std::unique_ptr<platform::SettingsStore> store_;
    std::shared_ptr<platform::ShellOpener> opener_;
    std::shared_ptr<platform::Clock> clock_;
    core::PictureCache pictures_;
    core::Random random_;
    std::shared_ptr<core::Pacer> pacer_;
    std::unique_ptr<core::TableOperations> ops_;
    CardBacks backs_;
    TableCanvas* canvas_ = nullptr;
    QString helpFile_;
    QSize outer_;
    bool closed_ = false;
};

} // namespace ui
