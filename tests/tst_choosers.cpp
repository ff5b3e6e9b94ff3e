/*
 * Drives the deck, language, select-card and spread dialogs with mouse clicks and keys against a
 * temporary program folder. initTestCase fills the member folder with a numbered English pack, a
 * bare Russian pack folder, two decks and a dot folder. programState builds a fresh state over
 * that folder for each slot, so no slot sees another's changes. Slots that cover both choosers go
 * through Chooser; results are applied with applyDeckChoice or read from chosen. deckEntries and
 * languageEntries are checked separately on folders built per row.
 */
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/deck/DeckChoice.h"
#include "core/lang/LangPack.h"
#include "core/lang/LanguageChoice.h"
#include "core/meanings/SelectCardList.h"
#include "ui/deck/SelectDk.h"
#include "ui/lang/SelLang.h"
#include "ui/meanings/SeCard.h"
#include "ui/spreads/SelectSp.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace ui;

namespace {

// Either dialog with the controls both have.
struct Chooser {
    // Owns the dialog; the three pointers point into it and stay valid only while it lives.
    std::unique_ptr<QDialog> dialog;
    QListWidget* list = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// The deck dialog's input: the deck folders found on disk plus the state's current deck and naming
// options.
TForm3::Request deckRequest(const core::ProgramState& st) {
    return {core::deckEntries(st.folders), {st.DeskName, st.ThalmerStyle, st.Strength11}};
}

// The language dialog gets the pack folders, the current language and the texts for its captions.
std::unique_ptr<TForm20> languageDialog(const core::ProgramState& st) {
    return std::make_unique<TForm20>(core::languageEntries(st.folders), st.langu, st.texts);
}

// Any value other than deck opens the language dialog.
Chooser openChooser(const QString& which, const core::ProgramState& st) {
    Chooser c;
    if (which == QLatin1String("deck")) {
        auto* d = new TForm3(deckRequest(st), st.texts);
        c = {std::unique_ptr<QDialog>(d), d->ListBox1, d->Button1, d->Button2};
    } else {
        auto d = languageDialog(st);
        // The control pointers are read before ownership moves into the Chooser; moving the
        // unique_ptr does not move the dialog itself, so they stay valid.
        c = {nullptr, d->ListBox1, d->Button1, d->Button2};
        c.dialog = std::move(d);
    }
    return c;
}

// Returns the first item whose text matches exactly, or null when none does.
QListWidgetItem* entry(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The item's rectangle is in viewport coordinates, so the click goes to the viewport rather than
// to the list widget.
void clickEntry(QListWidget* list, const QString& text) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(entry(list, text)).center());
}

// Closes a dialog with OK the way the row names.
void confirm(const QString& how, QListWidget* list, QPushButton* ok) {
    // Any name other than the first two sends Return to the list; the double click lands on the
    // current item, so a row must have clicked an entry first.
    if (how == QLatin1String("OK button"))
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == QLatin1String("double click"))
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->currentItem()).center());
    else
        QTest::keyClick(list, Qt::Key_Return);
}

} // namespace

class TestChoosers : public QObject {
    Q_OBJECT

    // Two decks, one of them with the extra card, a dot folder beside them, and two packs.
    QTemporaryDir dir;

    // Each call starts from the same state: English with numbered texts, deck Velloran and
    // Strength11 on. SetTitles fills the card titles from that state. The folder is only filled by
    // initTestCase, so this is meaningful only after it has run.
    core::ProgramState programState() const {
        core::ProgramState st;
        st.folders = core::ProgramFolders(dir.path());
        st.langu = QStringLiteral("English");
        st.texts = core::InterfaceTexts(testsupport::numberedTexts());
        st.DeskName = QStringLiteral("Velloran");
        st.Strength11 = true;
        core::SetTitles(st);
        return st;
    }

private slots:
    void initTestCase() {
        // Quillmere has only 78.jpg, which makes it the deck with the extra card; the .thumbs
        // folder must not show up as a deck.
        testsupport::writeNumberedEnglishPack(dir.path());
        QDir().mkpath(dir.filePath("Langs/Russian"));
        testsupport::writeFile(dir.filePath("Pics/Velloran/0.jpg"), testsupport::jpegBytes());
        testsupport::writeFile(dir.filePath("Pics/Quillmere/78.jpg"), testsupport::jpegBytes());
        QDir().mkpath(dir.filePath("Pics/.thumbs"));
    }

    void entries_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("makeFolder");
        QTest::addColumn<QStringList>("dirs");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected"); // decks in list order, packs as a set

        // Plain files are listed as decks too, dot entries are not, and the order ignores letter
        // case.
        QTest::newRow("decks, sorted letter case aside")
            << "Pics" << true << QStringList{"Velloran", ".git", "..x", "quillmere", "Ardent"}
            << QStringList{"notes.txt", ".DS_Store"}
            << QStringList{"Ardent", "notes.txt", "quillmere", "Velloran"};
        QTest::newRow("decks, only dot entries")
            << "Pics" << true << QStringList{".cache"} << QStringList{".keep"} << QStringList{};
        QTest::newRow("decks, no folder")
            << "Pics" << false << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("packs, files and folders")
            << "Langs" << true << QStringList{"English", "Russian", ".svn"}
            << QStringList{"readme.txt", ".hidden"}
            << QStringList{"English", "Russian", "readme.txt"};
        QTest::newRow("packs, no folder")
            << "Langs" << false << QStringList{} << QStringList{} << QStringList{};
    }

    void entries() {
        QFETCH(QString, folder);
        QFETCH(bool, makeFolder);
        QFETCH(QStringList, dirs);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QTemporaryDir root;
        const QString base = root.filePath(folder) + u'/';
        if (makeFolder) QDir().mkpath(base);
        for (const QString& d : dirs)
            QDir().mkpath(base + d);
        for (const QString& f : files)
            testsupport::writeFile(base + f, "x");
        // Decks are compared in list order; packs are sorted first, because only their set is
        // fixed.
        if (folder == QLatin1String("Pics")) {
            QCOMPARE(core::deckEntries(core::ProgramFolders(root.path())), expected);
        } else {
            QStringList got = core::languageEntries(core::ProgramFolders(root.path()));
            got.sort();
            QCOMPARE(got, expected);
        }
    }

    void captionsComeFromThePack() {
        core::ProgramState st = programState();
        TForm3 deck(deckRequest(st), st.texts);
        QCOMPARE(deck.windowTitle(), QStringLiteral("T19"));
        QCOMPARE(deck.RadioGroup1->title(), QStringLiteral("T40"));
        QCOMPARE(deck.traditionalButton->text(), QStringLiteral("T42"));
        QCOMPARE(deck.newAgeButton->text(), QStringLiteral("T43"));
        QCOMPARE(deck.RadioGroup2->title(), QStringLiteral("T41"));
        QCOMPARE(deck.viiiButton->text(), QStringLiteral("VIII"));
        QCOMPARE(deck.xiButton->text(), QStringLiteral("XI"));
        QCOMPARE(deck.Button1->text(), QStringLiteral("T0"));
        QCOMPARE(deck.Button2->text(), QStringLiteral("T1"));
        // The notice label stays hidden while decks exist.
        QVERIFY(deck.Label1->isHidden());
        const auto language = languageDialog(st);
        QCOMPARE(language->windowTitle(), QStringLiteral("T130"));
        QCOMPARE(language->Button1->text(), QStringLiteral("T0"));
        QCOMPARE(language->Button2->text(), QStringLiteral("T1"));
    }

    // The current name is selected only when an entry matches it exactly; otherwise OK waits for
    // a click on an entry.
    void preselection_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("selected");
        QTest::newRow("deck, exact") << "deck"
                                     << "Quillmere"
                                     << "Quillmere";
        QTest::newRow("deck, other case") << "deck"
                                          << "quillmere"
                                          << "";
        QTest::newRow("deck, gone") << "deck"
                                    << "Ardent"
                                    << "";
        QTest::newRow("language, exact") << "language"
                                         << "English"
                                         << "English";
        QTest::newRow("language, other case") << "language"
                                              << "english"
                                              << "";
    }

    void preselection() {
        QFETCH(QString, dialog);
        QFETCH(QString, current);
        QFETCH(QString, selected);
        core::ProgramState st = programState();
        (dialog == QLatin1String("deck") ? st.DeskName : st.langu) = current;
        Chooser c = openChooser(dialog, st);
        c.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.dialog.get()));
        if (dialog == QLatin1String("deck")) {
            QStringList shown;
            for (int i = 0; i < c.list->count(); ++i)
                shown << c.list->item(i)->text();
            // Only the two deck folders appear; .thumbs is left out.
            QCOMPARE(shown, QStringList({"Quillmere", "Velloran"}));
        }
        const auto chosen = c.list->selectedItems();
        QCOMPARE(chosen.isEmpty() ? QString() : chosen.first()->text(), selected);
        // OK is enabled exactly when something is preselected, and a click on another entry
        // enables it.
        QCOMPARE(c.ok->isEnabled(), !selected.isEmpty());
        clickEntry(c.list, dialog == QLatin1String("deck") ? "Velloran" : "Русский");
        QVERIFY(c.ok->isEnabled());
    }

    // Picking the deck with 78.jpg switches to the fixed titles; picking the other one goes back
    // to the pack's titles in the chosen naming.
    void deckChoiceCountsTheExtraCard_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "OK button";
        QTest::newRow("double click") << "double click";
        QTest::newRow("Enter") << "Enter";
    }

    void deckChoiceCountsTheExtraCard() {
        QFETCH(QString, how);
        core::ProgramState st = programState();
        {
            // Scoped so the dialog is destroyed before the state is checked.
            TForm3 w(deckRequest(st), st.texts);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The dialog opens with the traditional and XI buttons checked, matching the state it
            // was given.
            QVERIFY(w.traditionalButton->isChecked() && w.xiButton->isChecked());
            clickEntry(w.ListBox1, "Quillmere");
            w.newAgeButton->click();
            w.viiiButton->click();
            confirm(how, w.ListBox1, w.Button1);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QVERIFY(!w.isVisible());
            // The dialog only reports a choice; the state changes only through applyDeckChoice.
            core::applyDeckChoice(st, w.choice());
        }
        QCOMPARE(st.DeskName, QStringLiteral("Quillmere"));
        QVERIFY(st.ThalmerStyle);
        QVERIFY(!st.Strength11);
        QCOMPARE(st.numberofextracards, 1);
        // With the extra card, every title is the fixed one, whatever pack or naming is set.
        for (int n = 0; n < core::MaxCards; ++n)
            QCOMPARE(st.CdTitle[n], core::fixedExtraDeckTitles()[n]);
        {
            TForm3 w(deckRequest(st), st.texts);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The second dialog opens with the options picked the first time, read back from the
            // state.
            QVERIFY(w.newAgeButton->isChecked() && w.viiiButton->isChecked());
            clickEntry(w.ListBox1, "Velloran");
            confirm(how, w.ListBox1, w.Button1);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            core::applyDeckChoice(st, w.choice());
        }
        QCOMPARE(st.DeskName, QStringLiteral("Velloran"));
        // Switching to the deck without 78.jpg drops the extra card count back to 0.
        QCOMPARE(st.numberofextracards, 0);
        QCOMPARE(st.CdTitle[8], QStringLiteral("L9"));   // Strength as VIII
        QCOMPARE(st.CdTitle[32], QStringLiteral("L34")); // the second court naming
    }

    void languageChoiceSetsLangu_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "OK button";
        QTest::newRow("double click") << "double click";
        QTest::newRow("Enter") << "Enter";
    }

    void languageChoiceSetsLangu() {
        QFETCH(QString, how);
        core::ProgramState st = programState();
        const auto w = languageDialog(st);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Each language is listed in its own words; the choice is the pack's folder.
        clickEntry(w->ListBox1, "Русский");
        confirm(how, w->ListBox1, w->Button1);
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QVERIFY(!w->isVisible());
        // chosen holds the pack's folder name, not the name shown in the list.
        QCOMPARE(w->chosen(), QStringLiteral("Russian"));
    }

    // Run modally: another entry and other options are picked, then the dialog is left without
    // OK. Esc cancels wherever the focus is.
    void leavingChangesNothing_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("how");
        QTest::newRow("deck, Cancel") << "deck"
                                      << "Cancel";
        QTest::newRow("deck, Esc in the list") << "deck"
                                               << "Esc in the list";
        QTest::newRow("deck, Esc on Cancel") << "deck"
                                             << "Esc on Cancel";
        QTest::newRow("deck, Esc on an option") << "deck"
                                                << "Esc on an option";
        QTest::newRow("deck, Esc on OK") << "deck"
                                         << "Esc on OK";
        QTest::newRow("language, Cancel") << "language"
                                          << "Cancel";
        QTest::newRow("language, Esc in the list") << "language"
                                                   << "Esc in the list";
    }

    void leavingChangesNothing() {
        QFETCH(QString, dialog);
        QFETCH(QString, how);
        core::ProgramState st = programState();
        // A copy to compare against once the dialog has been left.
        const core::ProgramState before = st;
        Chooser c = openChooser(dialog, st);
        // A zero timer runs the lambda once exec has started its event loop, so the clicks reach a
        // modal dialog. The lambda captures c by reference, and c outlives exec.
        QTimer::singleShot(0, [&] {
            // Whatever happens here, the dialog is closed at the end, so exec() returns.
            QWidget* escapeFrom = c.list;
            if (auto* deck = qobject_cast<TForm3*>(c.dialog.get())) {
                clickEntry(c.list, "Quillmere");
                deck->newAgeButton->click();
                deck->viiiButton->click();
                if (how == QLatin1String("Esc on an option")) escapeFrom = deck->viiiButton;
                if (how == QLatin1String("Esc on OK")) escapeFrom = c.ok;
            } else {
                clickEntry(c.list, "Русский");
            }
            if (how == QLatin1String("Esc on Cancel")) escapeFrom = c.cancel;
            if (how == QLatin1String("Cancel"))
                QTest::mouseClick(c.cancel, Qt::LeftButton);
            else
                QTest::keyClick(escapeFrom, Qt::Key_Escape);
            // done(-1) closes a dialog that is still open, so exec returns -1 and the comparison
            // below fails instead of the test hanging.
            if (c.dialog->isVisible()) c.dialog->done(-1);
        });
        // Every way out must reject, and no field of the state may differ from the copy.
        QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(st.DeskName, before.DeskName);
        QCOMPARE(st.ThalmerStyle, before.ThalmerStyle);
        QCOMPARE(st.Strength11, before.Strength11);
        QCOMPARE(st.numberofextracards, before.numberofextracards);
        QVERIFY(st.CdTitle == before.CdTitle);
        QCOMPARE(st.langu, before.langu);
    }

    // Without decks the dialog says so and OK only closes it.
    void noDecks_data() {
        QTest::addColumn<bool>("makeFolder");
        QTest::newRow("no Pics folder") << false;
        QTest::newRow("only a dot folder in Pics") << true;
    }

    void noDecks() {
        QFETCH(bool, makeFolder);
        QTemporaryDir empty;
        // A Pics folder holding only a dot folder also counts as having no decks.
        if (makeFolder) QDir().mkpath(empty.filePath("Pics/.thumbs"));
        core::ProgramState st = programState();
        st.folders = core::ProgramFolders(empty.path());
        // The ThalmerStyle set here must come back unchanged in the choice.
        st.ThalmerStyle = true;
        TForm3 w(deckRequest(st), st.texts);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.ListBox1->isHidden() && w.Button2->isHidden());
        QVERIFY(w.RadioGroup1->isHidden() && w.RadioGroup2->isHidden());
        QVERIFY(w.Label1->isVisible());
        // The notice is two pack texts joined by a carriage return and a line feed.
        QCOMPARE(w.Label1->text(), QStringLiteral("T194\r\nT195"));
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(qAbs(w.Button1->geometry().center().x() - w.width() / 2) <= 1); // in the middle
        // Pressing OK accepts, and the choice repeats the request's current deck and options
        // unchanged.
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.choice().deck, QStringLiteral("Velloran"));
        QVERIFY(w.choice().ThalmerStyle);
        QVERIFY(w.choice().Strength11);
    }

    // A significator position during manual input shows the list of every card: the card
    // chosen last (King of Pentacles, 77) is found by that list's own numbering.
    void preselectionFollowsTheShownList_data() {
        QTest::addColumn<bool>("inputList");
        QTest::addColumn<int>("row");
        QTest::newRow("significator list") << false << 37;
        QTest::newRow("list of every card") << true << 77;
    }
    void preselectionFollowsTheShownList() {
        QFETCH(bool, inputList);
        QFETCH(int, row);
        const core::ProgramState st = programState();
        TForm11::Request request;
        // Titles are collected in entry order, so each list row shows the title of the card its
        // entry stands for.
        request.cards = core::selectCardEntries(inputList, 78, st.Strength11);
        for (int card : request.cards)
            request.titles << st.CdTitle[card];
        request.orientation = false;
        // Preselecting card 77 gives row 37 in the significator list, where 77 is the last entry.
        // In the input list, which has one row per card, it gives row 77, and entryOfCard must
        // agree with both.
        request.preselect = 77;
        TForm11 w(request);
        QCOMPARE(w.ListBox1->currentRow(), row);
        QCOMPARE(w.ListBox1->currentItem()->text(), st.CdTitle[77]);
        QCOMPARE(core::entryOfCard(77, inputList, 78, st.Strength11), row);
    }

    // A long explanation of the position wraps inside the dialog, whole; the preview turns with
    // "Reversed".
    void selectCardShowsThePositionAndTurnsThePreview() {
        const core::ProgramState st = programState();
        TForm11::Request request;
        request.caption = "T117 3";
        // Four repeats make the text long enough to need wrapping.
        request.position = QString("what lies beneath the question and has not been said yet ")
                               .repeated(4)
                               .trimmed();
        request.cards = core::selectCardEntries(true, 78, st.Strength11);
        for (int card : request.cards)
            request.titles << st.CdTitle[card];
        // The callback marks the top-left pixel red, or blue when reversed, and mirrors the
        // reversed image both ways. So only a reversed preview has a coloured bottom-right pixel,
        // and that colour shows which image is displayed.
        request.picture = [](int, QSize size, bool reversed) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            image.setPixelColor(0, 0, reversed ? Qt::blue : Qt::red); // turned, the corner moves
            return reversed ? image.mirrored(true, true) : image;
        };
        TForm11 w(request);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("T117 3"));
        QCOMPARE(w.positionText->text(), request.position);
        QVERIFY(w.positionText->isVisible());
        // A height of at least heightForWidth at its own width means no wrapped line is cut off;
        // the label must also lie wholly inside the dialog.
        QVERIFY(w.positionText->height() >=
                w.positionText->heightForWidth(w.positionText->width()));
        QVERIFY(w.rect().contains(w.positionText->geometry()));

        // Picking a row makes the dialog request and show a preview.
        w.ListBox1->setCurrentRow(3);
        // Reads the bottom-right pixel of the pixmap as currently shown.
        const auto corner = [&] {
            const QImage shown = w.Image1->pixmap().toImage();
            return shown.pixelColor(shown.width() - 1, shown.height() - 1);
        };
        QVERIFY(w.Image1->isVisible());
        QCOMPARE(corner(), QColor(Qt::white));
        // Checking either button updates the preview at once, without waiting for OK.
        w.reversedButton->setChecked(true);
        QCOMPARE(corner(), QColor(Qt::blue));
        w.straightButton->setChecked(true);
        QCOMPARE(corner(), QColor(Qt::white));
    }

    void noLanguages_data() {
        QTest::addColumn<bool>("makeFolder");
        QTest::newRow("no Langs folder") << false;
        QTest::newRow("only a dot file in Langs") << true;
    }

    void noLanguages() {
        QFETCH(bool, makeFolder);
        QTemporaryDir empty;
        // A Langs folder holding only .keep counts as having no packs.
        if (makeFolder) testsupport::writeFile(empty.filePath("Langs/.keep"), "");
        core::ProgramState st = programState();
        st.folders = core::ProgramFolders(empty.path());
        const auto w = languageDialog(st);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->ListBox1->count(), 0);
        // With no entries OK stays disabled and Return leaves the dialog open; Escape then rejects
        // it with no choice made.
        QVERIFY(!w->Button1->isEnabled());
        QTest::keyClick(w->ListBox1, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QTest::keyClick(w->ListBox1, Qt::Key_Escape);
        QCOMPARE(w->result(), int(QDialog::Rejected));
        QVERIFY(w->chosen().isEmpty());
    }
    // The title bar shows the whole caption: a long one (manual input in Russian) widens the
    // window, a short one leaves it at its designed size.
    void longCaptionWidensTheWindow() {
        TForm2::Request shortOne;
        shortOne.caption = QStringLiteral("Spread");
        TForm2 designed(shortOne);
        TForm2::Request longOne;
        longOne.caption = QStringLiteral("Выберите расклад для ручного ввода карт по позициям");
        TForm2 widened(longOne);
        // The caption's width in bold is the measure the window's minimum width must exceed.
        QFont bold = widened.font();
        bold.setBold(true);
        QVERIFY(widened.minimumWidth() > QFontMetrics(bold).horizontalAdvance(longOne.caption));
        QVERIFY(widened.minimumWidth() > designed.minimumWidth());
        // Only the width grows; the minimum height stays as designed.
        QCOMPARE(widened.minimumHeight(), designed.minimumHeight());
    }
};

// Uses a full QApplication, since these slots create and show widgets.
QTEST_MAIN(TestChoosers)
#include "tst_choosers.moc"
