#include "TestSupport.h"
#include "core/lang/InterfaceTexts.h"
#include "platform/ShellOpener.h"
#include "ui/lang/HelpLauncher.h"

#ifdef QUORVANE_HAVE_CHM
#include "ui/lang/HelpBrowser.h"
#include "ui/lang/HelpIndexPanel.h"
#include "ui/lang/HelpSearchPanel.h"
#include "ui/lang/HelpWindow.h"
#endif

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>
#include <QtTest>

#include <optional>

namespace {

// Records what reaches the desktop; the question about a program is answered when the test says.
struct QuestionedOpener : platform::ShellOpener {
    bool openSucceeds = true;
    QStringList opened;
    int questions = 0;
    std::function<void(bool)> pending;

    bool openFile(const QString& path) override {
        opened << path;
        return openSucceeds;
    }
    bool openUrl(const QString& url) override {
        opened << url;
        return true;
    }
    void askHandlerFor(const QString&, QObject*, std::function<void(bool)> answer) override {
        ++questions;
        pending = std::move(answer);
    }
    void answer(bool found) { std::exchange(pending, nullptr)(found); }
};

// Types any text, letters beyond Latin-1 included, as key presses.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QByteArray originalPath = qgetenv("PATH");

    // An xdg-mime that notes every run in its folder's log and then runs `body`.
    QString fakeXdgMime(const QString& name, const QByteArray& body) {
        const QString folder = dir.filePath(name);
        const QString script = folder + "/xdg-mime";
        testsupport::writeFile(script, "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/log\"\n" +
                                           body + "\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }

private slots:
    void cleanup() { qputenv("PATH", originalPath); }

    // The desktop's program when it has one that starts, the program's own window otherwise;
    // nothing opens before the desktop has answered, and a second request meanwhile is dropped.
    void helpGoesWhereTheDesktopAnswerSays_data() {
        QTest::addColumn<bool>("desktopHasProgram");
        QTest::addColumn<bool>("programStarts");
        QTest::addColumn<int>("filesOpened");
        QTest::addColumn<int>("ownWindows");
        QTest::newRow("desktop program") << true << true << 1 << 0;
        QTest::newRow("no desktop program") << false << true << 0 << 1;
        QTest::newRow("desktop program fails to start") << true << false << 1 << 1;
    }
    void helpGoesWhereTheDesktopAnswerSays() {
        QFETCH(bool, desktopHasProgram);
        QFETCH(bool, programStarts);
        QFETCH(int, filesOpened);
        QFETCH(int, ownWindows);
#ifndef QUORVANE_HAVE_CHM
        if (ownWindows > 0) QSKIP("built without a reader for help files");
#endif
        auto opener = std::make_shared<QuestionedOpener>();
        opener->openSucceeds = programStarts;
        QWidget window;
        const QString help = dir.filePath("Langs/English/Tarot.chm");

        ui::HelpLauncher::open(&window, opener, help, {});
        ui::HelpLauncher::open(&window, opener, help, {});
        QCOMPARE(opener->questions, 1);
        QVERIFY(opener->opened.isEmpty());
        opener->answer(desktopHasProgram);

        QCOMPARE(opener->opened.size(), filesOpened);
        if (filesOpened) QCOMPARE(opener->opened.first(), help);
#ifdef QUORVANE_HAVE_CHM
        // The help window stands on its own, beside the table, and goes with it.
        auto helpWindows = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += qobject_cast<HelpWindow*>(w) && w->isVisible();
            return n;
        };
        QCOMPARE(helpWindows(), ownWindows);
#endif
        ui::HelpLauncher::open(&window, opener, help, {});
        QCOMPARE(opener->questions, 2); // the next request asks again (the opener keeps answers)
    }

    // Asking the desktop runs xdg-mime in the background: the question returns at once, the
    // answer comes from the event loop and is kept, and an xdg-mime that hangs is given up.
    void desktopQuestionNeverWaits_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("found");
        QTest::newRow("a program") << QByteArray("sleep 0.3; echo viewer.desktop") << true;
        QTest::newRow("no program") << QByteArray("sleep 0.3") << false;
        QTest::newRow("failing") << QByteArray("echo viewer.desktop; exit 2") << false;
        QTest::newRow("hanging") << QByteArray("exec sleep 30") << false;
    }
    void desktopQuestionNeverWaits() {
        QFETCH(QByteArray, body);
        QFETCH(bool, found);
        const QString folder = fakeXdgMime(QTest::currentDataTag(), body);
        qputenv("PATH", (folder + ':').toUtf8() + originalPath);
        platform::DesktopShellOpener opener;
        std::optional<bool> first, second, dropped;
        QObject context;
        auto shortLived = std::make_unique<QObject>();

        // The question returns at once: the answer comes later, never while asking.
        opener.askHandlerFor("/help/Tarot.chm", &context, [&](bool f) { first = f; });
        opener.askHandlerFor("/other/Tarot.chm", shortLived.get(), [&](bool f) { dropped = f; });
        QVERIFY(!first);
        shortLived.reset();

        QTRY_VERIFY_WITH_TIMEOUT(first.has_value(), 5000);
        QCOMPARE(*first, found);
        QVERIFY(!dropped);
        opener.askHandlerFor("/elsewhere/Tarot.chm", &context, [&](bool f) { second = f; });
        QCOMPARE(second, std::optional<bool>(found));
        QFile log(folder + "/log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("query default application/vnd.ms-htmlhelp\n"));
    }

#ifdef QUORVANE_HAVE_CHM
    // Outside links of the help window, from a page or from the contents, reach the desktop
    // through the opener; links inside the archive stay in the window. A help file without a
    // search index or a keyword index says so in those tabs and works otherwise.
    void helpWindowHandsOutsideLinksToTheOpener() {
        const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        if (chmcmd.isEmpty()) QSKIP("chmcmd (package fp-utils) is not installed");
        const QString project = dir.filePath("project");
        testsupport::writeFile(project + "/help.hhp", "[OPTIONS]\nCompiled file=help.chm\n"
                                                      "Contents file=help.hhc\n"
                                                      "Default topic=start.html\n\n"
                                                      "[FILES]\nstart.html\n");
        testsupport::writeFile(project + "/help.hhc",
                               "<UL><LI><OBJECT type=\"text/sitemap\">"
                               "<param name=\"Name\" value=\"Start\">"
                               "<param name=\"Local\" value=\"start.html\"></OBJECT>"
                               "<LI><OBJECT type=\"text/sitemap\">"
                               "<param name=\"Name\" value=\"Web\">"
                               "<param name=\"Local\" value=\"https://example.org/cards\">"
                               "</OBJECT></UL>");
        testsupport::writeFile(project + "/start.html",
                               "<html><body><a href=\"mailto:help@example.org\">Mail</a>"
                               "</body></html>");
        QProcess compiler;
        compiler.setWorkingDirectory(project);
        compiler.start(chmcmd, {"--no-html-scan", "help.hhp"});
        QVERIFY(compiler.waitForFinished(60000));
        QCOMPARE(compiler.exitCode(), 0);

        auto opener = std::make_shared<QuestionedOpener>();
        HelpWindow help(project + "/help.chm", {}, nullptr, opener);
        QVERIFY(help.hasArchive());
        auto* browser = help.findChild<HelpBrowser*>();
        auto* search = help.findChild<HelpSearchPanel*>();
        auto* index = help.findChild<HelpIndexPanel*>();
        auto* contents = qobject_cast<QTreeWidget*>(help.findChild<QTabWidget*>()->widget(0));
        QCOMPARE(contents->topLevelItemCount(), 2);
        emit browser->anchorClicked(QUrl("mailto:help@example.org"));
        emit contents->itemClicked(contents->topLevelItem(1), 0);
        emit contents->itemClicked(contents->topLevelItem(0), 0);
        QCOMPARE(opener->opened,
                 (QStringList{"mailto:help@example.org", "https://example.org/cards"}));
        QCOMPARE(browser->source().path(), QStringLiteral("/start.html"));

        QVERIFY(!search->field()->isEnabled());
        QVERIFY(search->findChild<QLabel*>()->text().contains("no search index"));
        QVERIFY(!index->field()->isEnabled());
        QVERIFY(index->findChild<QLabel*>()->text().contains("no keyword index"));
    }

    // The Russian help as a user meets it: Ctrl+F, a word, Enter opens the best page with the
    // word marked and named in the title; F3 and Shift+F3 step the marks round; the index
    // filters as one types and opens its page, which has no marks.
    void helpWindowSearchesMarksAndFiltersTheIndex() {
        const QString file = QStringLiteral(QUORVANE_BIN_DIR "/Langs/Russian/Tarot.chm");
        if (!QFileInfo::exists(file)) QSKIP("the help files were not built (chmcmd is missing)");
        QFile pack(QStringLiteral(QUORVANE_DATA_DIR "/Langs/Russian/List.lng"));
        QVERIFY(pack.open(QIODevice::ReadOnly));
        const core::InterfaceTexts texts(QString::fromUtf8(pack.readAll()).split(u'\n'));
        HelpWindow help(file, texts);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.windowTitle(),
                 QStringLiteral("Справка Quorvane — Добро пожаловать в Quorvane"));
        auto* tabs = help.findChild<QTabWidget*>();
        QCOMPARE(tabs->tabText(2), QStringLiteral("Поиск"));
        auto* browser = help.findChild<HelpBrowser*>();
        auto* search = help.findChild<HelpSearchPanel*>();

        QTest::keyClick(&help, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), search);
        typeText(search->field(), QStringLiteral("КОЛОДУ"));
        QVERIFY(search->results()->count() > 0);
        QCOMPARE(search->results()->item(0)->text(), QStringLiteral("Как провести гадание"));
        QTest::keyClick(search->field(), Qt::Key_Return);
        QCOMPARE(browser->source().path(), QStringLiteral("/reading.html"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Справка Quorvane — Как провести гадание"));
        const int marks = browser->markCount();
        QVERIFY(marks > 1);
        QCOMPARE(browser->currentMark(), 0);
        QCOMPARE(browser->textCursor()
                     .block()
                     .text()
                     .mid(browser->textCursor().positionInBlock(), 6)
                     .toLower(),
                 QStringLiteral("колоду"));
        // The table's menu keys work in every window; F3 of the help window comes first.
        QWidget table;
        QAction newSpread(&table);
        newSpread.setShortcut(Qt::Key_F3);
        newSpread.setShortcutContext(Qt::ApplicationShortcut);
        table.addAction(&newSpread);
        table.show();
        QSignalSpy tableKeys(&newSpread, &QAction::triggered);
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(browser->currentMark(), 1);
        QCOMPARE(tableKeys.count(), 0);
        QTest::keyClick(&help, Qt::Key_F3, Qt::ShiftModifier);
        QTest::keyClick(&help, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(browser->currentMark(), marks - 1);

        auto* index = help.findChild<HelpIndexPanel*>();
        tabs->setCurrentWidget(index);
        QTest::keyClicks(index->field(), QStringLiteral("pdf"));
        int shown = 0;
        for (int i = 0; i < index->keywords()->topLevelItemCount(); ++i)
            shown += !index->keywords()->topLevelItem(i)->isHidden();
        QCOMPARE(shown, 1);
        QTest::keyClick(index->field(), Qt::Key_Return);
        QCOMPARE(browser->source().path(), QStringLiteral("/printing.html"));
        QCOMPARE(browser->markCount(), 0);
    }
#endif
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
