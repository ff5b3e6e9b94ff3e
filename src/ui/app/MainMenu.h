#pragma once

#include "core/lang/TextIds.h"

#include <QObject>

#include <array>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace core {
class InterfaceTexts;
}

namespace ui {

// Every command of the main menu.
enum class Command {
    Start,
    Open,
    Save,
    Input,
    Print,
    Exit,
    StartReading,
    CreateSpread,
    EditSpread,
    ToggleView,
    BackgroundColor,
    DefaultBackground,
    ShowTips,
    SelectDeck,
    MajorOnly,
    UseReversed,
    DrawAutomatically,
    CutDeck,
    CutIn3Piles,
    ImageSettings,
    SaveRestore,
    Language,
    Contents,
    ExportPicture,
    CopyPicture,
    ImportDeck,
    About,
    Journal,
};
constexpr int CommandCount = int(Command::Journal) + 1;

// The four drop-down menus.
enum class Menu { Readings, Spreads, View, Options, Help };
constexpr int MenuCount = int(Menu::Help) + 1;

class TForm1;
struct MenuEntry;

// The main menu, built from one table that gives each entry's English caption, shortcut,
// interface text, what it does and what its check mark shows; the same table puts the pack's
// captions on it.
class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(QMenuBar* bar, TForm1& window);

    QAction* action(Command command) const { return actions_[size_t(command)]; }
    QMenu* menu(Menu which) const { return menus_[size_t(which)]; }
    void retranslate(const core::InterfaceTexts& texts);
    // The check marks and the greyed-out items as the options are now.
    void showMarks();
    // The captions that share Alt letters: the menu bar's, then each menu's items.
    static std::vector<std::vector<core::Text>> captionGroups();

private:
    void run(const MenuEntry& entry);

    TForm1& window_;
    std::array<QAction*, CommandCount> actions_{};
    std::array<QMenu*, MenuCount> menus_{};
};

} // namespace ui
