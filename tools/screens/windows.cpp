// Opens the meaning window, its save-choice dialog and question, the enlarged image settings
// (with its text field being dragged) and the About window on a display and saves a screenshot
// of each, for looking at them:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/screens/quorvane-window-screens OUT
//   [Language] [Deck]
#include "ReadingForTests.h"
#include "ScreenSupport.h"
#include "core/app/ImageSettings.h"
#include "core/app/ProgramState.h"
#include "core/spreads/SpreadFiles.h"
#include "ui/app/About.h"
#include "ui/app/DialogHost.h"
#include "ui/app/PanelCaption.h"
#include "ui/app/Resize.h"
#include "ui/app/TableFrm.h"
#include "ui/deck/SelectDk.h"
#include "ui/lang/SelLang.h"
#include "ui/meanings/SeCard.h"
#include "ui/meanings/SelSave.h"
#include "ui/meanings/ShowForm.h"
#include "ui/spreads/EditForm.h"
#include "ui/spreads/ExplForm.h"
#include "ui/spreads/SpreadAreaWidget.h"
#ifdef QUORVANE_HAVE_CHM
#include "ui/lang/HelpIndexPanel.h"
#include "ui/lang/HelpSearchPanel.h"
#include "ui/lang/HelpWindow.h"
#endif

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <functional>

namespace {

QString out;
QString prefix;

void wait(int ms) {
    screens::wait(ms);
}

void shot(const QString& name) {
    screens::shot(out, prefix + name, 200);
}

// Runs `act` on the first modal window of type T.
template <typename T> void whenOpen(std::function<void(T*)> act) {
    QTimer::singleShot(50, [act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(w);
        else
            whenOpen<T>(act);
    });
}

void showMeaning(ui::TForm1& w, int card, bool reversed, const QString& heading,
                 const QString& name) {
    whenOpen<ui::TForm4>([name](ui::TForm4* f) {
        shot(name);
        f->reject();
    });
    w.dialogs().openMeaning(card, reversed, heading);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const screens::Arguments args(argc, argv);
    if (!args.valid) return 2;
    out = args.out;
    const QString& language = args.language;
    const QString& deck = args.deck;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    prefix = screens::shotPrefix(language);
    screens::Table table(language, deck);
    ui::TForm1& w = *table.window;
    wait(300);
    auto& st = w.state();

    const QString heading = st.text(core::Text::AdditionalCard);
    // A position of the first spread for the heading of an upright card.
    readingOf(st).sprName = st.spreads().value(0);
    readingOf(st).spp.clear();
    (void)core::ParseSpread(readingOf(st).spp, st.folders, st.langu, readingOf(st).sprName,
                            st.windowWidth(), st.ShowCardWidth);
    const QString position =
        readingOf(st).spp.count() > 2 ? readingOf(st).spp.positions[2].explanation : heading;
    showMeaning(w, 0, false, position, "meaning-upright");

    // The select-card dialog of manual input with the longest explanation of the spread, a
    // card chosen and turned.
    {
        QString longest = position;
        for (const auto& p : readingOf(st).spp.positions)
            if (p.explanation.size() > longest.size()) longest = p.explanation;
        whenOpen<ui::TForm11>([](ui::TForm11* d) {
            d->ListBox1->setCurrentRow(12);
            d->reversedButton->setChecked(true);
            shot("select-card-long-position");
            d->reject();
        });
        core::TableDialogs::CardRequest card;
        card.caption = st.text(core::Text::CardForPosition) + QStringLiteral(" 3");
        card.position = longest + u' ' + longest;
        card.inputList = true;
        (void)w.dialogs().chooseCard(card);
    }
    showMeaning(w, 47, true, heading, "meaning-reversed");

    // The save-choice dialog and the question on closing; nothing is written.
    whenOpen<ui::TForm4>([](ui::TForm4* f) {
        f->Memo1->insertPlainText(QStringLiteral("+ "));
        whenOpen<ui::TForm13>([](ui::TForm13* d) {
            shot("save-choice");
            d->CheckBox1->setChecked(false);
            d->CheckBox2->setChecked(false);
            shot("save-choice-none-ticked");
            d->Button2->click();
        });
        f->BitBtn2->click();
        f->Memo1->insertPlainText(QStringLiteral("+ "));
        whenOpen<QMessageBox>([](QMessageBox* box) {
            shot("close-question");
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::DestructiveRole) b->click();
        });
        f->reject();
    });
    w.dialogs().openMeaning(33, false, heading);

    // The spread editor after three Adds, the explanation dialog with its significator box, and
    // the question on closing with changes (answered Discard).
    whenOpen<ui::TForm5>([](ui::TForm5* editor) {
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(editor->SpeedButton1, Qt::LeftButton);
        shot("editor-three-adds");
        whenOpen<ui::TForm7>([](ui::TForm7* d) {
            d->Edit1->setText(QStringLiteral("?"));
            shot("editor-explanation");
            d->CheckBox1->setChecked(true);
            shot("editor-explanation-significator");
            d->reject();
        });
        editor->SpeedButton3Click();
        whenOpen<QMessageBox>([](QMessageBox* box) {
            shot("editor-close-question");
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::DestructiveRole) b->click();
        });
        editor->reject();
    });
    (void)w.dialogs().editSpread(true, QString(), w.screen().ScrollBox1->size());

    // The image settings while the text field's lower left corner is dragged.
    whenOpen<ui::TForm12>([](ui::TForm12* d) {
        shot("image-settings");
        ui::TFreePanel* panel = d->FreePanel1;
        const QPoint corner(1, panel->height() - 2);
        QTest::mousePress(panel, Qt::LeftButton, {}, corner);
        QTest::mouseMove(panel, corner + QPoint(-60, 40));
        shot("image-settings-dragging");
        QTest::mouseRelease(panel, Qt::LeftButton, {}, corner + QPoint(-60, 40));
        d->reject();
    });
    w.dialogs().editImageSettings();

    // Changed settings: a smaller window with a wide text field, the picture at its own size
    // and reversed cards upright.
    const core::ImageSettings saved = core::imageSettings(st);
    core::applyImageSettings(
        st, {QSize(std::min(900, screen.width()), std::min(640, screen.height() - 40)),
             QSize(300, 450), QSize(420, 360), true, false});
    showMeaning(w, 5, false, position, "meaning-changed-upright");
    showMeaning(w, 47, true, heading, "meaning-changed-reversed");
    st.keepactual = true;
    showMeaning(w, 12, false, heading, "meaning-changed-own-size");
    core::applyImageSettings(st, saved);

    whenOpen<ui::TForm6>([](ui::TForm6* a) {
        shot("about");
        a->reject();
    });
    w.dialogs().showAbout([] {});

    // The choices of deck and language.
    whenOpen<ui::TForm3>([](ui::TForm3* d) {
        shot("select-deck");
        d->reject();
    });
    (void)w.dialogs().chooseDeck();
    whenOpen<ui::TForm20>([](ui::TForm20* d) {
        shot("select-language");
        d->reject();
    });
    (void)w.dialogs().chooseLanguage();

#ifdef QUORVANE_HAVE_CHM
    // The pages that describe these windows.
    for (const char* page : {"/meanings.html", "/options.html#enlarged", "/index.html#about"}) {
        HelpWindow help(st.folders.packHelp(language, QStringLiteral("Tarot.chm")), st.texts, &w);
        help.resize(900, 700);
        help.show();
        help.showTopic(QString::fromLatin1(page));
        shot(QStringLiteral("help-") +
             QString::fromLatin1(page).section(u'/', 1).section(u'.', 0, 0));
    }
    // A search as a user types it, the best page opened with its words marked and the next
    // mark shown; then the keyword index filtered. The window stands on its own, as the program
    // opens it, so the table's keys (F3 among them) stay out of it.
    {
        const QHash<QString, QString> words{{"English", "shuffle"},
                                            {"Russian", "колоду"},
                                            {"French", "réglages"},
                                            {"German", "Größe"},
                                            {"Spanish", "posición"}};
        HelpWindow help(st.folders.packHelp(language, QStringLiteral("Tarot.chm")), st.texts);
        help.resize(900, 700);
        help.show();
        help.activateWindow();
        if (!QTest::qWaitForWindowActive(&help)) std::fprintf(stderr, "help window not active\n");
        QTest::keyClick(&help, Qt::Key_F, Qt::ControlModifier);
        auto* search = help.findChild<HelpSearchPanel*>();
        for (const QChar c : words.value(language, QStringLiteral("help")))
            QTest::sendKeyEvent(QTest::Click, search->field(), Qt::Key_unknown, QString(c), {});
        shot("help-search-typed");
        QTest::keyClick(search->field(), Qt::Key_Return);
        QTest::keyClick(&help, Qt::Key_F3);
        shot("help-search-found");
        auto* index = help.findChild<HelpIndexPanel*>();
        help.findChild<QTabWidget*>()->setCurrentWidget(index);
        QTest::keyClicks(index->field(), "co");
        shot("help-index");
    }
#endif
    return 0;
}
