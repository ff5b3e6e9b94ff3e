#pragma once

#include "core/lang/TextIds.h"

#include <QObject>

#include <array>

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
};
constexpr int CommandCount = int(Command::About) + 1;

// The four drop-down menus.
enum class Menu { Readings, Spreads, View, Options, Help };
constexpr int MenuCount = int(Menu::Help) + 1;

// The main menu, built from one table that gives each entry's English caption, shortcut,
// interface text and check mark; the same table puts the pack's captions on it.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar* bar);

    QAction* action(Command command) const { return actions_[size_t(command)]; }
    QMenu* menu(Menu which) const { return menus_[size_t(which)]; }
    void retranslate(const core::InterfaceTexts& texts);

signals:
    void triggered(Command command);

private:
    std::array<QAction*, CommandCount> actions_{};
    std::array<QMenu*, MenuCount> menus_{};
};

} // namespace ui
