// Changes the language of the running program through its real windows and saves screenshots:
// the Celtic Cross laid in each language without a restart, an English reading opened under
// French, and Qt's own file and colour dialogs in Russian. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/screens/quorvane-language-screens OUT
#include "ScreenSupport.h"
#include "core/app/ProgramState.h"
#include "ui/app/DialogHost.h"
#include "ui/lang/SelLang.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

namespace {

using screens::chooseFile;
using screens::whenModal;

QString out;

void shot(const QString& name) {
    screens::shot(out, name);
}

// Options > Language, picking the entry shown as `shown`.
void chooseLanguage(ui::TForm1& w, const QString& shown, const QString& name) {
    whenModal("ui::TForm20", [shown, name](QWidget* m) {
        auto* dialog = static_cast<ui::TForm20*>(m);
        const auto items = dialog->ListBox1->findItems(shown, Qt::MatchExactly);
        if (!items.isEmpty()) dialog->ListBox1->setCurrentItem(items.first());
        shot("language-dialog-" + name);
        dialog->Button1->click();
    });
    w.action(ui::Command::Language)->trigger();
}

// Readings > Start... with the Celtic Cross: shuffle, stop, and draw the first three cards.
void layCelticCross(ui::TForm1& w) {
    auto& st = w.state();
    auto& ops = w.operations();
    ops.startReading(QStringLiteral("Celtic Cross"));
    screens::wait(200);
    ops.shuffle();
    screens::wait(400);
    ops.stop();
    while (!core::rowDealt(st.reading().phase))
        screens::wait(100);
    for (int k = 0; k < 3; ++k)
        ops.layFromRow(st.reading().nc - 1 - k * 5);
    ops.clickPosition(0);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const screens::Arguments args(argc, argv);
    if (!args.valid) return 2;
    out = args.out;
    screens::Table table(QStringLiteral("English"), args.deck, "\"cutdeck\"=\"no\"\n", 3);
    ui::TForm1& w = *table.window;
    auto& st = w.state();
    const QString reading = table.settings.filePath("english.reading");

    layCelticCross(w);
    shot("1-english-celtic-cross");

    // Without a restart: Russian, then German, the Celtic Cross laid each time.
    for (const auto& [shown, name] :
         {std::pair{QStringLiteral("Русский"), QStringLiteral("russian")},
          std::pair{QStringLiteral("Deutsch"), QStringLiteral("german")}}) {
        chooseLanguage(w, shown, name);
        shot("2-" + name + "-after-change");
        layCelticCross(w);
        shot("3-" + name + "-celtic-cross");
    }

    // An English reading opened under French.
    chooseLanguage(w, QStringLiteral("English"), QStringLiteral("english"));
    layCelticCross(w);
    for (int k = 0; k < st.reading().nc && st.reading().CurrentCard < st.reading().spp.count();
         k += 3)
        if (st.reading().crd[k].isPainted()) w.operations().layFromRow(k);
    for (int i = 0; i < st.reading().spp.count(); ++i)
        if (!st.reading().spp.laid[i].opened) w.operations().clickPosition(i);
    shot("4-english-reading-to-save");
    whenModal("ui::TForm9", [&](QWidget* m) {
        static_cast<QDialog*>(m)->reject();
        whenModal("QFileDialog", [&](QWidget* d) { chooseFile(d, reading); });
    });
    w.action(ui::Command::Save)->trigger();
    chooseLanguage(w, QStringLiteral("Français"), QStringLiteral("french"));
    whenModal("QFileDialog", [&](QWidget* d) { chooseFile(d, reading); });
    w.action(ui::Command::Open)->trigger();
    shot("5-french-opened-english-reading");

    // Qt's own dialogs in Russian.
    chooseLanguage(w, QStringLiteral("Русский"), QStringLiteral("russian-again"));
    whenModal("QFileDialog", [&](QWidget* d) {
        shot("6-russian-file-dialog");
        static_cast<QDialog*>(d)->reject();
    });
    w.action(ui::Command::Open)->trigger();
    whenModal("QColorDialog", [&](QWidget* d) {
        shot("7-russian-colour-dialog");
        static_cast<QDialog*>(d)->reject();
    });
    w.action(ui::Command::BackgroundColor)->trigger();
    whenModal("QMessageBox", [&](QWidget* d) {
        shot("8-russian-message");
        static_cast<QDialog*>(d)->accept();
    });
    w.dialogs().showMessage(st.text(core::Text::NoSuchFile));
    return 0;
}
