#include "MainMenu.h"

#include "core/lang/InterfaceTexts.h"

#include <QMenuBar>

namespace ui {
namespace {

using core::Text;

// One row of the menu: a drop-down menu, an item in the menu above it, a separator, or an item
// of the menu bar itself.
struct Entry {
    enum Kind { MenuHeader, Item, Separator, BarItem } kind;
    int id; // the Menu or the Command
    const char* caption;
    QKeyCombination shortcut;
    Text text;
    bool checkable;
};

constexpr QKeyCombination none{};

const Entry entries[] = {
    {Entry::MenuHeader, int(Menu::Readings), "Readings", none, Text::MenuReadings, false},
    {Entry::Item, int(Command::Start), "Start...", Qt::Key_F9, Text::MenuStart, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::Open), "Open...", Qt::CTRL | Qt::Key_O, Text::MenuOpen, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::Save), "Save...", Qt::CTRL | Qt::Key_S, Text::Save, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::Input), "Input...", Qt::Key_F8, Text::MenuInput, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::Print), "Print...", Qt::CTRL | Qt::Key_P, Text::MenuPrint, false},
    {Entry::Item, int(Command::ExportPicture), "Export picture...", Qt::CTRL | Qt::Key_E,
     Text::MenuExportPicture, false},
    {Entry::Item, int(Command::CopyPicture), "Copy picture", Qt::CTRL | Qt::SHIFT | Qt::Key_C,
     Text::MenuCopyPicture, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::Exit), "Exit", none, Text::MenuExit, false},
    {Entry::BarItem, int(Command::StartReading), "Start reading...", none, Text::MenuStartReading,
     false},
    {Entry::MenuHeader, int(Menu::Spreads), "Spreads", none, Text::MenuSpreads, false},
    {Entry::Item, int(Command::CreateSpread), "Create new...", Qt::Key_F3, Text::MenuCreateSpread,
     false},
    {Entry::Item, int(Command::EditSpread), "Edit...", Qt::Key_F4, Text::MenuEditSpread, false},
    {Entry::MenuHeader, int(Menu::View), "View", none, Text::MenuView, false},
    {Entry::Item, int(Command::ToggleView), "Toggle spread view", Qt::Key_Delete,
     Text::MenuToggleView, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::BackgroundColor), "Background color...", Qt::CTRL | Qt::Key_B,
     Text::MenuBackgroundColor, false},
    {Entry::Item, int(Command::DefaultBackground), "Default background", none,
     Text::MenuDefaultBackground, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::ShowTips), "Show spread tips", Qt::CTRL | Qt::Key_T,
     Text::MenuShowTips, true},
    {Entry::MenuHeader, int(Menu::Options), "Options", none, Text::MenuOptions, false},
    {Entry::Item, int(Command::SelectDeck), "Select deck...", Qt::CTRL | Qt::Key_D,
     Text::SelectDeck, false},
    {Entry::Item, int(Command::ImportDeck), "Import deck...", none, Text::MenuImportDeck, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::MajorOnly), "Major Arcana only", Qt::CTRL | Qt::Key_A,
     Text::MenuMajorOnly, true},
    {Entry::Item, int(Command::UseReversed), "Use reverse positions", Qt::CTRL | Qt::Key_R,
     Text::MenuUseReversed, true},
    {Entry::Item, int(Command::DrawAutomatically), "Draw cards automatically",
     Qt::CTRL | Qt::Key_F9, Text::MenuDrawAutomatically, true},
    {Entry::Item, int(Command::CutDeck), "Cut deck", none, Text::MenuCutDeck, true},
    {Entry::Item, int(Command::CutIn3Piles), "Cut deck in 3 piles", none, Text::MenuCutIn3Piles,
     true},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::ImageSettings), "Enlarged image settings...", Qt::CTRL | Qt::Key_I,
     Text::MenuImageSettings, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::SaveRestore), "Save/Restore data", none, Text::MenuSaveRestore,
     false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::Language), "Language", Qt::CTRL | Qt::Key_L, Text::Language, false},
    {Entry::MenuHeader, int(Menu::Help), "Help", none, Text::MenuHelp, false},
    {Entry::Item, int(Command::Contents), "Contents", Qt::Key_F1, Text::MenuContents, false},
    {Entry::Separator, 0, nullptr, none, Text::Ok, false},
    {Entry::Item, int(Command::About), "About...", none, Text::About, false},
};

} // namespace

MainMenu::MainMenu(QMenuBar* bar) : QObject(bar) {
    QMenu* current = nullptr;
    for (const Entry& e : entries) {
        const QString caption = QString::fromLatin1(e.caption);
        QAction* action = nullptr;
        switch (e.kind) {
        case Entry::MenuHeader:
            current = bar->addMenu(caption);
            menus_[size_t(e.id)] = current;
            continue;
        case Entry::Separator:
            current->addSeparator();
            continue;
        case Entry::Item:
            action = current->addAction(caption);
            break;
        case Entry::BarItem:
            action = bar->addAction(caption);
            break;
        }
        if (e.shortcut != none) action->setShortcut(QKeySequence(e.shortcut));
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setCheckable(e.checkable);
        actions_[size_t(e.id)] = action;
        const auto command = Command(e.id);
        connect(action, &QAction::triggered, this, [this, command] { emit triggered(command); });
    }
    // The item has no work yet: until readings are kept in a journal it stays greyed out, so it
    // never looks as if it did something.
    actions_[size_t(Command::SaveRestore)]->setEnabled(false);
}

void MainMenu::retranslate(const core::InterfaceTexts& texts) {
    for (const Entry& e : entries) {
        if (e.kind == Entry::Separator) continue;
        QAction* action = e.kind == Entry::MenuHeader ? menus_[size_t(e.id)]->menuAction()
                                                      : actions_[size_t(e.id)];
        // Where no pack has the line, the entry keeps its English caption.
        const QString text = texts.text(e.text);
        action->setText(text.isEmpty() ? QString::fromLatin1(e.caption) : text);
    }
}

} // namespace ui
