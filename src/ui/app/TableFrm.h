#pragma once

#include "core/app/ProgramState.h"
#include "core/app/SavedReadings.h"
#include "core/app/TableOperations.h"
#include "core/deck/PictureCache.h"
#include "core/deck/Random.h"
#include "ui/app/MainMenu.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace core {
class Pacer;
class TableKeys;
class PictureExport;
class PrintCommand;
class SaveRestoreData;
} // namespace core

namespace platform {
class Clock;
class SettingsStore;
class ShellOpener;
namespace office {
class OfficeBridge;
class OfficeKeeper;
} // namespace office
} // namespace platform

namespace ui {

class BackupDialogs;
class ClickableImage;
class DialogHost;
class JournalWindow;
struct JournalContext;
class PositionImage;
class QtTranslations;
class SpreadAreaWidget;
class TableCanvas;
class TableScreen;
class TForm9;

// The main window: the table on which the whole reading takes place. It owns the program state
// and wires the menu, the table screen, the dialogs and the table's operations together.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QString tarotDir; // a portable program folder; found from the executable when empty
        std::optional<core::ProgramFolders> folders; // program and per-user folders (tests)
        QString settingsFile; // a settings file of its own (tests); the user's settings when empty
        QRect screen;         // the screen to cover; the primary screen's available area when empty
        std::shared_ptr<platform::ShellOpener> opener;
        std::shared_ptr<platform::Clock> clock;
        std::shared_ptr<core::Pacer> pacer;      // timers when empty
        std::optional<std::uint32_t> randomSeed; // the clock seeds the generator when empty
        QString openAtStart; // a reading file to open once the table is up (the command line)
        // The office the Writer export talks to; the office suite's bridge when empty.
        std::function<std::shared_ptr<platform::office::OfficeBridge>()> office;
    };

    explicit TForm1(Options options = {});
    ~TForm1() override;

    core::ProgramState& state() { return st; }
    const core::ProgramState& state() const { return st; }
    core::TableOperations& operations() { return *ops_; }
    core::TableKeys& keys() { return *keys_; }
    core::SavedReadings& readings() { return *readings_; }
    core::PictureCache& pictures() { return pictures_; }
    TableCanvas* canvas() const { return canvas_; }
    TableScreen& screen() const { return *screen_; }
    DialogHost& dialogs() const { return *dialogs_; }
    MainMenu& mainMenu() const { return *menu_; }
    core::PrintCommand& printing() const { return *print_; }
    core::PictureExport& pictureExport() const { return *pictureExport_; }
    // Readings > Journal; made when first opened.
    JournalWindow* journal() const { return journal_; }
    QString helpFile() const { return st.helpFile; }
    int windowWidth() const { return st.windowWidth(); }
    int windowHeight() const { return st.windowHeight(); }

    // The menu's items and drop-down menus.
    QAction* action(Command command) const { return menu_->action(command); }
    QMenu* menu(Menu which) const { return menu_->menu(which); }

public slots:
    void Backgroundcolor1Click();
    void Defaultbackground1Click();
    void RemoveDeck1Click();
    void Selectdesk1Click();
    void ImportDeck1Click();
    void Createnewspread1Click();
    void Editspread1Click();
    void Language1Click();
    void Contents1Click();
    void Resizeenlargedcard1Click();
    void About1Click();
    void Exit1Click();
    // Readings > Journal; Options > Save/Restore data.
    void Journal1Click();
    void SaveRestoredata1Click();
    // The system asks the program to end: it ends as Exit ends it, asking nothing.
    void endOnRequest();
    // The desktop session is ending: the settings are written now, quietly; the program goes on
    // in case the logout is cancelled.
    void writeSettingsNow();
    void LoadLangu();
    void AdditClick();
    // Tells in the table's status line that the spread `name` was saved.
    void spreadSaved(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    // Shut-down; `quiet` says nothing when the settings cannot be written.
    void FormClose(bool quiet = false);
    void coverScreen();
    void fitFrame();
    void tellDamagedPack();
    // The menu, the table's labels, buttons and spread, and Qt's own dialogs in the language.
    void showLanguage();
    // Opens the help of the current language at `topic` (a page such as "/index.html"), or at
    // its start when empty.
    void showHelp(const QString& topic = QString());
    JournalContext journalContext() const;
    void openFromJournal(const QString& path);
    // What Save/Restore data brought back is shown, and the settings kept at once.
    void showRestored(bool settingsTaken);

    core::ProgramState st;
    Options options_;
    std::unique_ptr<platform::SettingsStore> store_;
    std::shared_ptr<platform::ShellOpener> opener_;
    std::shared_ptr<platform::Clock> clock_;
    core::PictureCache pictures_;
    core::Random random_;
    std::shared_ptr<core::Pacer> pacer_;
    TableCanvas* canvas_ = nullptr;
    TableScreen* screen_ = nullptr;
    MainMenu* menu_ = nullptr;
    QtTranslations* qtTranslations_ = nullptr;
    std::unique_ptr<DialogHost> dialogs_;
    std::unique_ptr<core::TableOperations> ops_;
    std::unique_ptr<core::TableKeys> keys_;
    std::unique_ptr<core::PrintCommand> print_;
    std::unique_ptr<core::PictureExport> pictureExport_;
    // The office: its bridge is made at the first Writer export, or at start-up when an office
    // a killed run left may have to be ended.
    std::unique_ptr<platform::office::OfficeKeeper> office_;
    std::unique_ptr<core::SavedReadings> readings_;
    std::unique_ptr<BackupDialogs> backupDialogs_;
    std::unique_ptr<core::SaveRestoreData> saveRestore_;
    JournalWindow* journal_ = nullptr;
    QRect available_;
    bool packDamageTold_ = false;
    bool closed_ = false;
};

} // namespace ui
