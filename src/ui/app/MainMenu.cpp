#include "MainMenu.h"

#include "core/app/PictureExport.h"
#include "core/app/PrintCommand.h"
#include "core/app/ProgramState.h"
#include "core/app/SavedReadings.h"
#include "core/app/TableOperations.h"
#include "core/lang/InterfaceTexts.h"
#include "ui/app/TableFrm.h"

#include <QMenuBar>
#include <QShortcut>

#include <utility>

namespace ui {

using core::Text;

// What a command does in the main window; what its check mark shows; whether it can be chosen.
using Run = void (*)(TForm1&);
using Mark = bool (*)(const core::ProgramState&);

// One row of the menu: a drop-down menu, an item in the menu above it, a separator, or an item
// of the menu bar itself. An item carries its handler; one without is greyed out (it has no
// work yet). A checkable item carries what its mark shows.
struct MenuEntry {
    enum Kind { MenuHeader, Item, Separator, BarItem } kind;
    int id; // the Menu or the Command
    const char* caption;
    QKeyCombination shortcut;
    Text text;
    Run run = nullptr;
    Mark marked = nullptr;
    Mark enabled = nullptr; // always enabled when not given
};

namespace {

constexpr QKeyCombination none{};

constexpr MenuEntry header(Menu menu, const char* caption, Text text) {
    return {MenuEntry::MenuHeader, int(menu), caption, none, text};
}
constexpr MenuEntry separator() {
    return {MenuEntry::Separator, 0, nullptr, none, Text::Ok};
}
constexpr MenuEntry item(Command command, const char* caption, QKeyCombination key, Text text,
                         Run run, Mark marked = nullptr, Mark enabled = nullptr) {
    return {MenuEntry::Item, int(command), caption, key, text, run, marked, enabled};
}

const MenuEntry entries[] = {
    header(Menu::Readings, "Readings", Text::MenuReadings),
    item(Command::Start, "Start...", Qt::Key_F9, Text::MenuStart,
         [](TForm1& w) { w.operations().chooseNewReading(); }),
    separator(),
    item(Command::Open, "Open...", Qt::CTRL | Qt::Key_O, Text::MenuOpen,
         [](TForm1& w) { w.readings().open(); }),
    item(Command::Journal, "Journal...", Qt::CTRL | Qt::Key_J, Text::MenuJournal,
         [](TForm1& w) { w.Journal1Click(); }),
    separator(),
    item(Command::Save, "Save...", Qt::CTRL | Qt::Key_S, Text::Save,
         [](TForm1& w) { w.readings().save(); }),
    separator(),
    item(Command::Input, "Input...", Qt::Key_F8, Text::MenuInput,
         [](TForm1& w) { w.operations().enterByHand(); }),
    separator(),
    item(Command::Print, "Print...", Qt::CTRL | Qt::Key_P, Text::MenuPrint,
         [](TForm1& w) { w.printing().print(); }),
    item(Command::ExportPicture, "Export picture...", Qt::CTRL | Qt::Key_E, Text::MenuExportPicture,
         [](TForm1& w) { w.pictureExport().exportPicture(); }),
    item(Command::CopyPicture, "Copy picture", Qt::CTRL | Qt::SHIFT | Qt::Key_C,
         Text::MenuCopyPicture, [](TForm1& w) { w.pictureExport().copyPicture(); }),
    separator(),
    item(Command::Exit, "Exit", Qt::CTRL | Qt::Key_Q, Text::MenuExit,
         [](TForm1& w) { w.Exit1Click(); }),
    {MenuEntry::BarItem, int(Command::StartReading), "Start reading...", none,
     Text::MenuStartReading, [](TForm1& w) { w.operations().chooseNewReading(); }},
    header(Menu::Spreads, "Spreads", Text::MenuSpreads),
    item(Command::CreateSpread, "Create new...", Qt::Key_F3, Text::MenuCreateSpread,
         [](TForm1& w) { w.Createnewspread1Click(); }),
    item(Command::EditSpread, "Edit...", Qt::Key_F4, Text::MenuEditSpread,
         [](TForm1& w) { w.Editspread1Click(); }),
    header(Menu::View, "View", Text::MenuView),
    item(Command::ToggleView, "Toggle spread view", Qt::Key_Delete, Text::MenuToggleView,
         [](TForm1& w) { w.RemoveDeck1Click(); }),
    separator(),
    item(Command::BackgroundColor, "Background color...", Qt::CTRL | Qt::Key_B,
         Text::MenuBackgroundColor, [](TForm1& w) { w.Backgroundcolor1Click(); }),
    item(Command::DefaultBackground, "Default background", none, Text::MenuDefaultBackground,
         [](TForm1& w) { w.Defaultbackground1Click(); }),
    separator(),
    item(
        Command::ShowTips, "Show spread tips", Qt::CTRL | Qt::Key_T, Text::MenuShowTips,
        [](TForm1& w) { w.operations().toggleTips(); },
        [](const core::ProgramState& st) { return st.usetips; }),
    header(Menu::Options, "Options", Text::MenuOptions),
    item(Command::SelectDeck, "Select deck...", Qt::CTRL | Qt::Key_D, Text::SelectDeck,
         [](TForm1& w) { w.Selectdesk1Click(); }),
    item(Command::ImportDeck, "Import deck...", none, Text::MenuImportDeck,
         [](TForm1& w) { w.ImportDeck1Click(); }),
    separator(),
    item(
        Command::MajorOnly, "Major Arcana only", Qt::CTRL | Qt::Key_A, Text::MenuMajorOnly,
        [](TForm1& w) { w.operations().toggleMajorOnly(); },
        [](const core::ProgramState& st) { return st.MajorOnly; }),
    item(
        Command::UseReversed, "Use reverse positions", Qt::CTRL | Qt::Key_R, Text::MenuUseReversed,
        [](TForm1& w) { w.operations().toggleReversed(); },
        [](const core::ProgramState& st) { return st.UseReversed; }),
    item(
        Command::DrawAutomatically, "Draw cards automatically", Qt::CTRL | Qt::Key_F9,
        Text::MenuDrawAutomatically, [](TForm1& w) { w.operations().toggleDrawAutomatically(); },
        [](const core::ProgramState& st) { return st.drawauto; }),
    item(
        Command::CutDeck, "Cut deck", none, Text::MenuCutDeck,
        [](TForm1& w) { w.operations().toggleCutDeck(); },
        [](const core::ProgramState& st) { return st.cuttingdeck; }),
    item(
        Command::CutIn3Piles, "Cut deck in 3 piles", none, Text::MenuCutIn3Piles,
        [](TForm1& w) { w.operations().toggleCutInThreePiles(); },
        [](const core::ProgramState& st) { return st.deck3piles; },
        // Only a deck that is cut can be cut into three piles.
        [](const core::ProgramState& st) { return st.cuttingdeck; }),
    separator(),
    item(Command::ImageSettings, "Enlarged image settings...", Qt::CTRL | Qt::Key_I,
         Text::MenuImageSettings, [](TForm1& w) { w.Resizeenlargedcard1Click(); }),
    separator(),
    item(Command::SaveRestore, "Save/Restore data", none, Text::MenuSaveRestore,
         [](TForm1& w) { w.SaveRestoredata1Click(); }),
    separator(),
    item(Command::Language, "Language", Qt::CTRL | Qt::Key_L, Text::Language,
         [](TForm1& w) { w.Language1Click(); }),
    header(Menu::Help, "Help", Text::MenuHelp),
    item(Command::Contents, "Contents", Qt::Key_F1, Text::MenuContents,
         [](TForm1& w) { w.Contents1Click(); }),
    separator(),
    item(Command::About, "About...", none, Text::About, [](TForm1& w) { w.About1Click(); }),
};

} // namespace

MainMenu::MainMenu(QMenuBar* bar, TForm1& window) : QObject(bar), window_(window) {
    QMenu* current = nullptr;
    for (const MenuEntry& e : entries) {
        const QString caption = QString::fromLatin1(e.caption);
        QAction* action = nullptr;
        switch (e.kind) {
        case MenuEntry::MenuHeader:
            current = bar->addMenu(caption);
            menus_[size_t(e.id)] = current;
            continue;
        case MenuEntry::Separator:
            current->addSeparator();
            continue;
        case MenuEntry::Item:
            action = current->addAction(caption);
            break;
        case MenuEntry::BarItem:
            action = bar->addAction(caption);
            break;
        }
        if (e.shortcut != none) action->setShortcut(QKeySequence(e.shortcut));
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setCheckable(e.marked != nullptr);
        action->setEnabled(e.run != nullptr);
        actions_[size_t(e.id)] = action;
        connect(action, &QAction::triggered, this, [this, &e] { run(e); });
    }
    // F10 opens the first menu, as on most desktops; from there the arrow keys go on.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window_);
    connect(f10, &QShortcut::activated, this,
            [this, bar] { bar->setActiveAction(menus_[size_t(Menu::Readings)]->menuAction()); });
}

void MainMenu::run(const MenuEntry& e) {
    // While an animation that takes no input runs, only Exit does anything.
    if (!core::phaseControls(std::as_const(window_).state().reading().phase).busy ||
        e.id == int(Command::Exit))
        e.run(window_);
    showMarks(); // the marks always show the options as they are
}

void MainMenu::showMarks() {
    const core::ProgramState& st = std::as_const(window_).state();
    for (const MenuEntry& e : entries) {
        QAction* action = e.kind == MenuEntry::Item ? actions_[size_t(e.id)] : nullptr;
        if (!action) continue;
        if (e.marked) action->setChecked(e.marked(st));
        if (e.enabled) action->setEnabled(e.enabled(st));
    }
}

std::vector<std::vector<Text>> MainMenu::captionGroups() {
    std::vector<std::vector<Text>> groups(1); // the bar first
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntry::MenuHeader) {
            groups.front().push_back(e.text);
            groups.emplace_back();
        } else if (e.kind == MenuEntry::BarItem) {
            groups.front().push_back(e.text);
        } else if (e.kind == MenuEntry::Item) {
            groups.back().push_back(e.text);
        }
    }
    return groups;
}

void MainMenu::retranslate(const core::InterfaceTexts& texts) {
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntry::Separator) continue;
        QAction* action = e.kind == MenuEntry::MenuHeader ? menus_[size_t(e.id)]->menuAction()
                                                          : actions_[size_t(e.id)];
        // Where no pack has the line, the entry keeps its English caption. The pack marks each
        // caption's Alt letter.
        const QString text = texts.menuText(e.text);
        action->setText(text.isEmpty() ? QString::fromLatin1(e.caption) : text);
    }
}

} // namespace ui
