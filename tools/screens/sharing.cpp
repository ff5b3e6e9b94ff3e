// The table exported as a picture and the import of a deck, on a display, for looking at them:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/screens/quorvane-sharing-screens OUT
//   [Language] [Deck]
// Saves the table, the Readings and Options menus, the exported picture at both sizes, and the
// import grid for the deck's pictures renamed the usual ways (two cards left out, one picture
// twice and one unknown name, so the lists show).
#include "../../tests/DeckNames.h"
#include "ReadingForTests.h"
#include "ScreenSupport.h"
#include "core/app/DeckImport.h"
#include "core/app/PictureExport.h"
#include "core/lang/LangPack.h"
#include "ui/app/TableScreen.h"
#include "ui/deck/ImportDeckDialog.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const screens::Arguments args(argc, argv);
    if (!args.valid) return 2;
    const QString out = args.out;
    const QString prefix = args.language.toLower() + u'-';
    screens::Table table(args.language, args.deck, "\"UseReverse\"=\"yes\"\n");
    ui::TForm1& w = *table.window;
    auto& st = w.state();

    w.menu(ui::Menu::Readings)->popup(w.mapToGlobal(QPoint(0, 20)));
    screens::shot(out, prefix + "menu-readings");
    w.menu(ui::Menu::Readings)->hide();
    w.menu(ui::Menu::Options)
        ->popup(w.mapToGlobal(QPoint(
            w.menuBar()->actionGeometry(w.menu(ui::Menu::Options)->menuAction()).left(), 20)));
    screens::shot(out, prefix + "menu-options");
    w.menu(ui::Menu::Options)->hide();

    // A Celtic Cross laid by hand and turned up, with the additional card.
    const QString spread =
        st.spreads().contains(QStringLiteral("Celtic Cross")) ? "Celtic Cross" : st.spreads().value(0);
    screens::startInput(w, spread);
    const int cards[] = {0, 17, 36, 52, 8, 75, 19, 13, 44, 61, 2, 30, 66};
    for (int i = 0; i < readingOf(st).spp.count() && i < 13; ++i)
        w.operations().layCard(i, cards[i], i % 3 == 1);
    readingOf(st).controls.prompt = {core::Prompt::Kind::Position, readingOf(st).spp.count()};
    readingOf(st).controls.labelsShown = true;
    readingOf(st).AdditCard = 45;
    readingOf(st).AdditReversed = false;
    readingOf(st).controls.additShown = w.screen().showAdditionalCard();
    w.screen().controlsChanged();
    screens::shot(out, prefix + "table");
    if (const auto request = w.pictureExport().request()) {
        core::renderTablePicture(*request, 1).save(out + u'/' + prefix + "exported.png");
        core::renderTablePicture(*request, 2).save(out + u'/' + prefix + "exported-print.png");
        std::printf("saved %s.png and %s.png\n", qPrintable(prefix + "exported"),
                    qPrintable(prefix + "exported-print"));
    }

    // The deck's pictures under the usual names.
    QTemporaryDir scans;
    for (int card = 0; card < core::FullDeckCount; ++card) {
        if (card == 23 || card == 60) continue;
        const QString from = st.folders.cardPicture(st.DeskName, card);
        QFile::copy(from, scans.filePath(decknames::conventionalName(card) + ".jpg"));
    }
    QFile::copy(st.folders.cardPicture(st.DeskName, 5), scans.filePath("hierophant.jpg"));
    QFile::copy(st.folders.cardPicture(st.DeskName, 60), scans.filePath("IMG_0042.jpg"));
    ui::ImportDeckDialog::Request request;
    request.plan = core::DeckImportPlan::fromFolder(scans.path());
    request.slotTitles =
        core::importSlotTitles(st.folders, st.texts, {st.langu, 0, st.Strength11, st.ThalmerStyle});
    request.name = QStringLiteral("My deck");
    request.picsFolder = scans.filePath("Pics");
    ui::ImportDeckDialog dialog(std::move(request), st.texts, &w);
    dialog.show();
    screens::shot(out, prefix + "import-grid", 2500);
    return 0;
}
