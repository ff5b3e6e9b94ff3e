// Drives the program's real windows through a reading and saves screenshots, for looking at
// the program on a display (run it under Xvfb at the screen size to check):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/screens/quorvane-screens OUT [Language]
//   [Deck]
#include "ReadingForTests.h"
#include "ScreenSupport.h"
#include "core/app/ProgramState.h"
#include "core/deck/CardNumbers.h"
#include "core/spreads/Catalogue.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/output/CommForm.h"
#include "ui/output/WarnForm.h"
#include "ui/spreads/SelectSp.h"
#ifdef QUORVANE_HAVE_CHM
#include "ui/lang/HelpWindow.h"
#endif

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Folder the screenshots go to, set once from the arguments before the first shot.
QString out;

void wait(int ms) {
    screens::wait(ms);
}

// Passes no delay, unlike the other screen tools, so the shared default applies.
void shot(const QString& name) {
    screens::shot(out, name);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const screens::Arguments args(argc, argv);
    // Bad arguments end the run with code 2 before any window is built.
    if (!args.valid) return 2;
    out = args.out;
    const QString& language = args.language;
    const QString& deck = args.deck;
    // The settings text sets UseReverse to yes, so cards laid with the reversed flag can show
    // reversed.
    screens::Table table(language, deck, "\"UseReverse\"=\"yes\"\n", 5);
    ui::TForm1& w = *table.window;
    auto& st = w.state();
    auto& ops = w.operations();
    // Every shot name starts with the lower-cased language and a hyphen, e.g. "English" gives
    // "english-start".
    const QString prefix = language.toLower() + u'-';

    shot(prefix + "start");
    // The Options menu opens under its own menu bar entry: x is that entry's left edge and y is 20
    // pixels below the window's top.
    w.menu(ui::Menu::Options)
        ->popup(w.mapToGlobal(QPoint(
            w.menuBar()->actionGeometry(w.menu(ui::Menu::Options)->menuAction()).left(), 20)));
    shot(prefix + "menu-options");
    w.menu(ui::Menu::Options)->hide();
    w.menu(ui::Menu::Readings)->popup(w.mapToGlobal(QPoint(0, 20)));
    shot(prefix + "menu-readings");
    w.menu(ui::Menu::Readings)->hide();

    {
        // The reading's spread is set first so that request.current selects the first spread in
        // the list.
        readingOf(st).sprName = st.spreads().value(0);
        ui::TForm2::Request request;
        request.caption = st.text(core::Text::SelectSpread);
        request.spreads = st.spreads();
        // displayNames follows the order of request.spreads, one display name for each spread.
        for (const QString& name : st.spreads())
            request.displayNames << core::GiveSpreadName(st.texts, name);
        request.current = readingOf(st).sprName;
        request.ok = st.text(core::Text::Ok);
        request.cancel = st.text(core::Text::Cancel);
        // The dialog is shown, not executed, so the shot can be taken; it is destroyed at the
        // closing brace.
        ui::TForm2 dialog(request, &w);
        dialog.show();
        // Centres the dialog on the window, e.g. a window 1000 wide and a dialog 400 wide give x =
        // 300.
        dialog.move(w.width() / 2 - dialog.width() / 2, w.height() / 2 - dialog.height() / 2);
        shot(prefix + "select-spread");
    }

    // Every spread of the catalogue laid out empty (manual input shows them at once), then with
    // every position filled and turned up, some cards reversed.
    for (const QString& spread : st.spreads()) {
        // Spaces become underscores in file names, so "Celtic Cross" gives "spread-Celtic_Cross".
        const QString name = QString(spread).replace(u' ', u'_');
        screens::startInput(w, spread);
        shot(prefix + "spread-" + name);
        for (int i = 0; i < readingOf(st).spp.count(); ++i)
            w.operations().layCard(i, (i * 17 + 5) % 78, i % 3 == 1);
        shot(prefix + "laid-" + name);
    }

    // A reading entered by hand, some cards reversed.
    screens::startInput(w, st.spreads().value(0));
    const int cards[] = {0, 17, 36, 52, 8, 75, 19, 13, 44, 61, 2, 30, 66};
    // The 13 entries of cards bound the loop even when the spread has more positions.
    for (int i = 0; i < readingOf(st).spp.count() && i < 13; ++i)
        w.operations().layCard(i, cards[i], i % 3 == 1);
    shot(prefix + "input-complete");

    // Shuffle, cut, deal, draw.
    ops.startReading(st.spreads().value(0));
    wait(300);
    ops.shuffle();
    wait(1600);
    shot(prefix + "shuffling");
    // Both flags are set before stop(), and the next shot is taken while the cut waits.
    st.cuttingdeck = true;
    st.deck3piles = true;
    ops.stop();
    wait(300);
    shot(prefix + "cut-waiting");
    ops.clickTable(w.windowWidth() / 2 + 20, w.windowHeight() / 2);
    wait(1300);
    shot(prefix + "cutting");
    // Polls every 100 ms with no time limit until the row counts as dealt.
    while (!core::rowDealt(readingOf(st).phase))
        wait(100);
    wait(200);
    shot(prefix + "dealt");
    // At most 20 clicks, ending early once CurrentCard reaches the position count. Index (k*11+3)
    // % nc spreads the clicks along the row, and cards that are not painted are skipped.
    for (int k = 0; k < 20 && readingOf(st).CurrentCard < readingOf(st).spp.count(); ++k) {
        const auto& c = readingOf(st).crd[(k * 11 + 3) % readingOf(st).nc];
        // The offset of 20 and 40 lands inside the card's picture rather than on its corner.
        if (c.isPainted()) ops.clickTable(c.x + 20, c.y + 40);
    }
    shot(prefix + "drawn-face-down");
    for (int i = 0; i < readingOf(st).spp.count(); ++i)
        ops.clickPosition(i);
    // After every position is clicked, the first painted card left is clicked once to give the
    // additional card.
    for (int k = 0; k < readingOf(st).nc; ++k)
        if (readingOf(st).crd[k].isPainted()) {
            ops.clickTable(readingOf(st).crd[k].x + 20, readingOf(st).crd[k].y + 40);
            break;
        }
    shot(prefix + "complete-with-additional");

    // Saving the reading with a comment, and opening it again.
    screens::whenModal("ui::TForm9", [&](QWidget* m) {
        auto* comments = static_cast<ui::TForm9*>(m);
        comments->Memo1->setPlainText(
            QStringLiteral("Will the move go well?\nAsked on a rainy day."));
        shot(prefix + "save-comments");
        comments->accept();
        screens::whenModal("QFileDialog", [&](QWidget* d) {
            shot(prefix + "save-dialog");
            screens::chooseFile(d, table.settings.filePath("reading.reading"));
        });
    });
    w.action(ui::Command::Save)->trigger();
    // Open uses the same path as Save, so the reading just written is read back with its comment.
    screens::whenModal("QFileDialog", [&](QWidget* d) {
        screens::chooseFile(d, table.settings.filePath("reading.reading"));
    });
    w.action(ui::Command::Open)->trigger();
    shot(prefix + "opened-with-comment");
    {
        ui::TForm14 warning(st.texts, &w);
        warning.show();
        shot(prefix + "extra-deck-warning");
    }
    w.screen().hideComments();

#ifdef QUORVANE_HAVE_CHM
    HelpWindow help(st.folders.packHelp(language, QStringLiteral("Tarot.chm")), st.texts, &w);
    help.show();
    shot(prefix + "help");
#endif
    // Returns without app.exec(), since every step has already run through the waits above.
    return 0;
}
