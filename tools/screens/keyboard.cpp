// A reading made with the keys alone on the real window, with a screenshot at each step so the
// keyboard's focus and marks can be looked at (run it under Xvfb at the screen size to check):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/screens/quorvane-keyboard-screens OUT
//   [Language] [Deck]
#include "ScreenSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/TablePhase.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace {

QString out;
QString prefix;

void shot(const QString& name) {
    screens::shot(out, prefix + name, 250);
}

// A key as the user presses it: to whatever has the keyboard's focus.
void press(int key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(key), held);
    screens::wait(60);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const screens::Arguments args(argc, argv);
    if (!args.valid) return 2;
    out = args.out;
    prefix = args.language.toLower() + QStringLiteral("-keys-");
    screens::Table table(args.language, args.deck, "\"UseReverse\"=\"yes\"\n\"CutDeck\"=\"yes\"\n",
                         7);
    ui::TForm1& w = *table.window;
    auto& st = w.state();
    w.activateWindow();
    screens::wait(300);

    press(Qt::Key_F10);
    shot("menu-f10");
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);

    w.operations().startReading(st.spreads().value(0));
    screens::wait(300);
    press(Qt::Key_Tab);
    shot("shuffle-focused");
    press(Qt::Key_Space);
    screens::wait(1200);
    shot("shuffling-stop-focused");
    press(Qt::Key_Space);
    shot("cut-waiting");
    press(Qt::Key_Space);
    while (!core::rowDealt(st.reading().phase))
        screens::wait(100);
    screens::wait(300);
    press(Qt::Key_Right);
    shot("row-cursor");
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Right);
    while (st.reading().CurrentCard < st.reading().spp.count()) {
        press(Qt::Key_Return);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
    }
    press(Qt::Key_Tab);
    shot("position-marked");
    for (int i = 0; i < st.reading().spp.count(); ++i) {
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
    }
    shot("all-face-up");
    press(Qt::Key_End);
    press(Qt::Key_Return);
    press(Qt::Key_Backtab);
    shot("additional-marked");
    return 0;
}
