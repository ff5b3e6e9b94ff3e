// The meaning window, its save-choice dialog and the About window, driven as a user drives
// them; the table opens them from the additional card and from the menu.
#include "ReadingForTests.h"
#include "RecordingOpener.h"
#include "TestSupport.h"
#include "core/app/Pacer.h"
#include "core/app/ProgramState.h"
#include "core/deck/CardFiles.h"
#include "core/deck/PictureCache.h"
#include "core/util/TextLimits.h"
#include "platform/ShellOpener.h"
#include "ui/app/About.h"
#include "ui/app/DialogHost.h"
#include "ui/app/Resize.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/common/BoundedTextEdit.h"
#include "ui/meanings/SelSave.h"
#include "ui/meanings/ShowForm.h"
#include "ui/spreads/PositionImage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ui;

namespace {

// Runs `act` on the first modal window of type T that comes up; anything else that comes up
// meanwhile is closed, so a test never hangs on an unexpected window.
template <typename T> void whenOpen(std::function<void(T*)> act, int tries = 400) {
    QTimer::singleShot(5, [act, tries] {
        QWidget* open = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<T*>(open)) {
            act(w);
        } else if (tries > 0) {
            whenOpen<T>(act, tries - 1);
        } else if (auto* d = qobject_cast<QDialog*>(open)) {
            d->reject();
        }
    });
}

// Answers the next message box with the button whose text is `button` and keeps its text.
void answerMessage(QStringList& seen, const QString& button) {
    whenOpen<QMessageBox>([&seen, button](QMessageBox* box) {
        seen << box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) b->click();
    });
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestMeaningWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    core::ProgramState st;
    core::PictureCache pictures;

    QString path(const char* tail) const { return dir.filePath(QString::fromLatin1(tail)); }

private slots:
    void initTestCase() {
        testsupport::writeLines(path("Langs/English/List.lng"), testsupport::numberedTexts());
        // Four coloured quarters: red at the top left, yellow at the bottom right.
        testsupport::writeFile(path("Pics/Deck/46.jpg"), testsupport::jpegBytes(100, 170));
        testsupport::writeLines(path("Langs/English/Texts/46.txt"), {"Upright", "meaning"});
        testsupport::writeLines(path("Langs/English/Texts/46r.txt"), {"Reversed meaning"});
    }

    void init() {
        st = core::ProgramState();
        st.folders = core::ProgramFolders(dir.path());
        st.texts = core::InterfaceTexts(testsupport::numberedTexts());
        st.DeskName = "Deck";
        st.langu = "English";
        st.CdTitle[46] = "Queen";
        st.windowSize = QSize(1280, 1024);
        st.bigformwidth = st.bigformheight = 740;
        st.bigcardwidth = 400;
        st.bigcardheight = 600;
        st.memowidth = 229;
        st.memoheight = 248;
        QFile::remove(path("Pics/Deck/46.txt"));
    }

    void opens_data() {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("keepstraight");
        QTest::addColumn<bool>("keepactual");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<bool>("upright");
        const QString upright = "Upright\nmeaning\n";
        const QString reversed = "Reversed meaning\n";
        // 100 × 170 in 400 × 600: 170 > 150, so the box becomes 352 wide.
        QTest::newRow("upright") << false << false << false << "Queen" << upright << QSize(352, 600)
                                 << QSize(352, 600) << true;
        QTest::newRow("reversed") << true << false << false << "Queen (T78)" << reversed
                                  << QSize(352, 600) << QSize(352, 600) << false;
        QTest::newRow("reversed shown upright")
            << true << true << false << "Queen (T78)" << reversed << QSize(352, 600)
            << QSize(352, 600) << true;
        QTest::newRow("own size") << false << false << true << "Queen" << upright << QSize(400, 600)
                                  << QSize(100, 170) << true;
    }
    void opens() {
        QFETCH(bool, reversed);
        QFETCH(bool, keepstraight);
        st.keepstraight = keepstraight;
        QFETCH(bool, keepactual);
        st.keepactual = keepactual;
        DialogHost host(st, pictures, nullptr);
        struct Seen {
            QString caption, label1, label2, text;
            QSize box, drawn;
            QColor topLeft;
            bool saveEnabled = true;
            QRect memo, image, save, close;
            QSize size;
        } seen;
        whenOpen<TForm4>([&](TForm4* w) {
            seen = {w->windowTitle(),
                    w->Label1->text(),
                    w->Label2->text(),
                    w->Memo1->toPlainText(),
                    w->Image1->size(),
                    w->Image1->pixmap().size(),
                    w->Image1->pixmap().toImage().pixelColor(3, 3),
                    w->BitBtn2->isEnabled(),
                    w->Memo1->geometry(),
                    w->Image1->geometry(),
                    QRect(w->BitBtn2->mapTo(w->Panel1, QPoint()), w->BitBtn2->size()),
                    QRect(w->BitBtn1->mapTo(w->Panel1, QPoint()), w->BitBtn1->size()),
                    w->size()};
            QTest::keyClick(w->Memo1, Qt::Key_Escape);
        });
        host.openMeaning(46, reversed, "the position");
        QTEST(seen.caption, "title");
        QTEST(seen.label1, "title");
        QCOMPARE(seen.label2, QStringLiteral("the position"));
        QTEST(seen.text, "text");
        QTEST(seen.box, "box");
        QTEST(seen.drawn, "drawn");
        QFETCH(bool, upright);
        if (upright)
            QVERIFY2(seen.topLeft.red() > 200 && seen.topLeft.green() < 80,
                     qPrintable(seen.topLeft.name()));
        else
            QVERIFY2(seen.topLeft.red() > 200 && seen.topLeft.green() > 200,
                     qPrintable(seen.topLeft.name()));
        QVERIFY(!seen.saveEnabled);
        // The text beside the picture and, with the buttons below it, at least as high; at least
        // its stored size; Save left of Close; the window at its stored size.
        QCOMPARE(seen.memo.top(), seen.image.top());
        QVERIFY(seen.memo.left() > seen.image.right());
        QVERIFY(seen.memo.width() >= 229 && seen.memo.height() >= 248);
        QVERIFY(seen.close.bottom() >= seen.image.bottom());
        QVERIFY(seen.memo.bottom() < seen.close.top());
        QVERIFY(seen.save.right() < seen.close.left());
        QCOMPARE(seen.size + QSize(16, 38), QSize(740, 740));
    }

    // A text pasted without a key enables Save; Save asks where and writes, and Esc or Cancel
    // in that question save nothing. Closing with an edit asks first: Esc or Cancel there go back
    // to the edit, Discard writes nothing.
    void editsSavesAndCloses() {
        DialogHost host(st, pictures, nullptr);
        QStringList messages, closeButtons;
        bool enabledAfterPaste = false, enabledAfterEsc = false, enabledAfterSave = true;
        bool okWithNeither = true, okWithOne = false, writtenAfterEsc = true;
        bool openAfterEsc = false;
        QString choiceCaption, keptAfterEsc;
        whenOpen<TForm4>([&](TForm4* w) {
            w->Memo1->insertPlainText("Pasted ");
            enabledAfterPaste = w->BitBtn2->isEnabled();
            whenOpen<TForm13>([&](TForm13* d) {
                choiceCaption = d->windowTitle() + u'|' + d->CheckBox1->text() + u'|' +
                                d->CheckBox2->text() + u'|' + d->Button2->text();
                d->CheckBox1->setChecked(false);
                d->CheckBox2->setChecked(false);
                okWithNeither = d->Button1->isEnabled();
                d->CheckBox2->setChecked(true);
                okWithOne = d->Button1->isEnabled();
                QTest::keyClick(d, Qt::Key_Escape);
            });
            w->BitBtn2->click();
            enabledAfterEsc = w->BitBtn2->isEnabled();
            writtenAfterEsc = QFileInfo::exists(path("Pics/Deck/46.txt"));
            whenOpen<TForm13>([&](TForm13* d) {
                d->CheckBox1->setChecked(true);
                d->CheckBox2->setChecked(false);
                d->Button1->click();
            });
            w->BitBtn2->click();
            enabledAfterSave = w->BitBtn2->isEnabled();
            w->Memo1->insertPlainText("again ");
            whenOpen<QMessageBox>([&](QMessageBox* box) {
                for (QAbstractButton* b : box->buttons())
                    closeButtons << b->text();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            w->BitBtn1->click();
            openAfterEsc = w->isVisible();
            keptAfterEsc = w->Memo1->toPlainText();
            answerMessage(messages, "T204"); // Discard: the second edit is dropped
            w->BitBtn1->click();
        });
        host.openMeaning(46, false, QString());
        QVERIFY(enabledAfterPaste);
        QCOMPARE(choiceCaption, QStringLiteral("T5|T72|T73|T1"));
        QVERIFY(!okWithNeither);
        QVERIFY(okWithOne);
        QVERIFY(enabledAfterEsc);
        QVERIFY(!writtenAfterEsc);
        QVERIFY(!enabledAfterSave);
        closeButtons.sort();
        QCOMPARE(closeButtons, QStringList({"T1", "T204", "T5"}));
        QVERIFY(openAfterEsc);
        QCOMPARE(keptAfterEsc, QStringLiteral("Pasted again Upright\nmeaning\n"));
        QCOMPARE(messages, QStringList{"T126"});
        QCOMPARE(bytesOf(path("Pics/Deck/46.txt")),
                 QByteArray("\xEF\xBB\xBFPasted Upright\r\nmeaning\r\n"));

        // The next opening shows the saved text; closing with an edit and OK saves it with the
        // choice made last time.
        QString shown;
        whenOpen<TForm4>([&](TForm4* w) {
            shown = w->Memo1->toPlainText();
            w->Memo1->setPlainText("Third");
            answerMessage(messages, "T5");
            whenOpen<TForm13>([](TForm13* d) {
                if (d->CheckBox1->isChecked() && !d->CheckBox2->isChecked()) d->Button1->click();
            });
            w->reject();
        });
        host.openMeaning(46, false, QString());
        QCOMPARE(shown, QStringLiteral("Pasted Upright\nmeaning\n"));
        QCOMPARE(bytesOf(path("Pics/Deck/46.txt")), QByteArray("\xEF\xBB\xBFThird\r\n"));
        QVERIFY(host.saveChoice().savethis && !host.saveChoice().saveall);
    }

    // The meaning box holds no more than a meaning file may: a paste is cut to fit, typing at the
    // limit adds nothing, and what is saved opens again.
    void longPasteIsCutToTheLimit() {
        DialogHost host(st, pictures, nullptr);
        qint64 pasted = 0, typed = 0;
        whenOpen<TForm4>([&](TForm4* w) {
            w->Memo1->selectAll();
            QGuiApplication::clipboard()->setText(QString(100000, u'x'));
            w->Memo1->paste();
            pasted = BoundedTextEdit::savedSize(w->Memo1->toPlainText());
            QTest::keyClicks(w->Memo1, "more");
            QTest::keyClick(w->Memo1, Qt::Key_Return);
            typed = BoundedTextEdit::savedSize(w->Memo1->toPlainText());
            whenOpen<TForm13>([](TForm13* d) { d->Button1->click(); });
            w->BitBtn2->click();
            w->reject();
        });
        host.openMeaning(46, false, QString());
        QVERIFY2(pasted <= core::TextLimit::MeaningText &&
                     pasted > core::TextLimit::MeaningText - 8,
                 qPrintable(QString::number(pasted)));
        QCOMPARE(typed, pasted);
        QCOMPARE(core::LoadMeaningText(st.folders, "Deck", "English", 46, false).size(),
                 pasted - 3);
    }

    // A save that cannot be written says so, and the edit stays unsaved.
    void failedSaveIsShown() {
        st.DeskName = "NoSuchDeck";
        DialogHost host(st, pictures, nullptr);
        QStringList messages;
        bool enabled = false;
        bool stillOpen = false;
        whenOpen<TForm4>([&](TForm4* w) {
            w->Memo1->setPlainText("Lost?");
            whenOpen<TForm13>([](TForm13* d) { d->Button1->click(); });
            answerMessage(messages, "OK");
            w->BitBtn2->click();
            enabled = w->BitBtn2->isEnabled();
            // Closing asks again; Save tries the save again, which fails and keeps it open.
            answerMessage(messages, "T5");
            whenOpen<TForm13>([](TForm13* d) { d->Button1->click(); });
            QTimer::singleShot(150, [&messages] { answerMessage(messages, "OK"); });
            w->BitBtn1->click();
            stillOpen = w->isVisible();
            answerMessage(messages, "T204");
            w->BitBtn1->click();
        });
        host.openMeaning(46, false, QString());
        QVERIFY(enabled);
        QVERIFY(stillOpen);
        QCOMPARE(messages.size(), 4);
        const QString failed = "T190\n" + QDir::toNativeSeparators(path("Pics/NoSuchDeck/46.txt"));
        QCOMPARE(messages, QStringList({failed, "T126", failed, "T126"}));
    }

    void aboutWindow() {
        int helpOpened = 0;
        TForm6 about({"T29", "T154", "T153", "T0", [&] { ++helpOpened; }});
        QCOMPARE(about.size(), QSize(325, 341));
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(about.Label1->text(), QStringLiteral("Quorvane 5.2"));
        QCOMPARE(about.Label2->text(), QStringLiteral("T153"));
        // The picture is drawn by the program: a black sky with a yellow star at the upper left.
        const QImage sky = about.Image1->pixmap().toImage();
        QCOMPARE(sky.size(), QSize(308, 243));
        QVERIFY(sky.pixelColor(300, 2).lightness() < 20);
        const QColor star = sky.pixelColor(52, 34); // a ray of the yellow star
        QVERIFY(star.red() > 200 && star.green() > 200 && star.blue() < 200);

        for (ClickableImage* closer : {about.Image1, about.Label1, about.Label2}) {
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            QTest::mouseClick(about.Label3, Qt::LeftButton); // the link leaves it open
            QVERIFY(about.isVisible());
            QTest::mouseClick(closer, Qt::LeftButton);
            QVERIFY(!about.isVisible());
            QCOMPARE(about.result(), int(QDialog::Rejected));
        }
        QCOMPARE(helpOpened, 3);
        about.show();
        QTest::mouseClick(about.Button1, Qt::LeftButton);
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    // From the table: the additional card opens its meaning, the image settings reach the
    // state, and About's link opens the help.
    void fromTheTable() {
        auto opener = std::make_shared<RecordingOpener>();
        TForm1::Options o;
        o.tarotDir = dir.path();
        o.settingsFile = path("settings/Tarot.reg");
        o.screen = QRect(0, 0, 1280, 1024);
        o.opener = opener;
        o.pacer = std::make_shared<core::ImmediatePacer>();
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto& table = w.state();
        table.DeskName = "Deck";
        readingOf(table).AdditCard = 46;
        readingOf(table).AdditReversed = true;
        QString heading;
        whenOpen<TForm4>([&](TForm4* f) {
            heading = f->Label2->text();
            f->reject();
        });
        emit w.screen().AdditImg->clicked();
        QCOMPARE(heading, QStringLiteral("T74"));

        whenOpen<TForm12>([](TForm12* d) {
            d->Edit1->setText("300");
            d->Edit2->setText("450");
            d->BitBtn3->click();
            d->CheckBox2->setChecked(true);
            d->BitBtn2->click();
        });
        w.action(ui::Command::ImageSettings)->trigger();
        QCOMPARE(QSize(table.bigcardwidth, table.bigcardheight), QSize(300, 450));
        QVERIFY(table.keepactual);

        whenOpen<TForm6>([](TForm6* a) {
            QTest::mouseClick(a->Label3, Qt::LeftButton);
            a->accept();
        });
        w.action(ui::Command::About)->trigger();
        QCOMPARE(opener->opened, QStringList{path("Langs/English/Tarot.chm")});

        // The sizes survive a restart.
        w.close();
        TForm1 again(o);
        QCOMPARE(QSize(again.state().bigcardwidth, again.state().bigcardheight), QSize(300, 450));
        QVERIFY(again.state().keepactual);
    }
};

QTEST_MAIN(TestMeaningWindow)
#include "tst_meaningwindow.moc"
