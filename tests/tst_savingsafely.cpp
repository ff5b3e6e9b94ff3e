// Every file the program writes is written whole or not at all: on a full disk the old file stays
// as it was, nothing is left beside it, and the failure names the file. Temporary files of saves
// cut short by a kill are cleared at the next start.
#include "ReportFixture.h"
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/Settings.h"
#include "core/app/Startup.h"
#include "core/meanings/MeaningEdit.h"
#include "core/output/PdfReport.h"
#include "core/output/ReadingFile.h"
#include "core/output/ReportImages.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/FileWriter.h"
#include "core/util/TextFiles.h"
#include "platform/SettingsStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace core;

namespace {

const QByteArray oldContent = "the file as it was before";

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Fills the file system holding `folder` to the last byte.
void fillUp(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

// Fifty short lines: far less than the 16 KB Qt holds back until the file is committed.
QStringList fiftyLines() {
    QStringList lines;
    for (int i = 0; i < 50; ++i)
        lines << QStringLiteral("line %1 of a new text").arg(i);
    return lines;
}

} // namespace

class TestSavingSafely : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString mountPoint;

    QString inDisk(const char* tail) const { return mountPoint + u'/' + QLatin1String(tail); }

private slots:
    // A small file system of its own (the machine runs the tests as root); without it the full
    // disk cannot be shown and the test is skipped.
    void init() {
        mountPoint = dir.filePath(QStringLiteral("disk"));
        QDir().mkpath(mountPoint);
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=256k"), QStringLiteral("tmpfs"), mountPoint});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0)
            QSKIP("a small tmpfs cannot be mounted here");
    }
    void cleanup() { QProcess::execute(QStringLiteral("umount"), {mountPoint}); }

    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"reading", "meaning", "spread", "settings", "pdf", "text"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(QString, kind);
        const ProgramFolders folders(mountPoint);
        const QString target = kind == "reading"    ? inDisk("Saved/old.reading")
                               : kind == "meaning"  ? inDisk("Pics/Deck/28.txt")
                               : kind == "spread"   ? inDisk("Spreads/Mine.spread")
                               : kind == "settings" ? inDisk("config/Tarot.reg")
                               : kind == "pdf"      ? inDisk("Saved/report.pdf")
                                                    : inDisk("Temp/page.htm");
        QVERIFY(testsupport::writeFile(target, oldContent));
        reportfixture::layProgramFolder(dir.filePath("program"), {3, 8});
        ReportRequest report = reportfixture::reading(dir.filePath("program"), {3, 8});
        fillUp(mountPoint);

        WriteOutcome outcome;
        if (kind == "reading") {
            ReadingRecord r;
            r.spread = "Question";
            r.deck = "Deck";
            r.comment = fiftyLines().join("\r\n");
            outcome = writeReadingFile(target, r);
        } else if (kind == "meaning") {
            bool savethis = true, saveall = false;
            MeaningEdit edit(folders, {"Deck", "English", 28, false}, savethis, saveall, "W");
            outcome = edit.write(fiftyLines().join('\n'), {true, false});
        } else if (kind == "spread") {
            outcome = writeSpreadFile(folders, "Mine", QStringList{"1"} + fiftyLines());
        } else if (kind == "settings") {
            platform::SettingsStore store(target);
            ProgramState st;
            st.DeskName = "Deck";
            outcome = writeSettings(st, store);
        } else if (kind == "pdf") {
            outcome = writePdfReport(report, target);
        } else {
            outcome = writeTextLines(target, fiftyLines());
        }
        QVERIFY(!outcome);
        QCOMPARE(outcome.path(), target);
        QVERIFY2(!outcome.reason().isEmpty(), "the system's reason is kept for the message");
        QVERIFY(writeFailureMessage("Lead", outcome.failure())
                    .startsWith("Lead\n" + QDir::toNativeSeparators(target)));
        QCOMPARE(bytesOf(target), oldContent);
        // Nothing is left beside it.
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files),
                 QStringList{QFileInfo(target).fileName()});
    }

    // A report's pictures that do not fit are removed rather than left half written.
    void fullDiskLeavesNoScratchFile() {
        QDir().mkpath(inDisk("Temp"));
        QTemporaryDir deck;
        reportfixture::layProgramFolder(deck.path(), {3});
        ReportRequest r = reportfixture::reading(deck.path(), {3});
        r.scratch = inDisk("Temp");
        fillUp(mountPoint);
        QVERIFY(!MakePrintImages(r));
        QVERIFY(QDir(inDisk("Temp")).isEmpty());
    }
};

// Start-up clears what killed saves left in the folders the program writes into, and nothing
// else: not the files they were saving, not files of other kinds that look alike.
class TestUnfinishedSaves : public QObject {
    Q_OBJECT

private slots:
    void clearedAtStart() {
        QTemporaryDir dir;
        const QString root = dir.path();
        testsupport::writeNumberedEnglishPack(root);
        const QStringList left = {
            "Pics/Velloran/28.txt.APVEdR",      "Pics/Velloran/28r.txt.QmyxYz",
            "Langs/English/Texts/5.txt.abcDEF", "Saved/x.reading.KLMnop",
            "Spreads/Mine.spread.ZZzzZZ",       "settings/Tarot.reg.Abcdef"};
        const QStringList kept = {
            "Pics/Velloran/28.txt", "Pics/Velloran/28.jpg",       "Pics/Velloran/photo.jpg.ABCDEF",
            "Saved/x.reading",      "Saved/notes.reading.backup", "Saved/notes.reading.COPY12",
            "Spreads/Mine.spread",  "settings/Tarot.reg"};
        for (const QString& tail : left + kept)
            QVERIFY(testsupport::writeFile(dir.filePath(tail), "x"));

        platform::SettingsStore store(dir.filePath("settings/Tarot.reg"));
        ProgramState st;
        StartupEnvironment env;
        env.folders = ProgramFolders(root);
        env.windowSize = QSize(1024, 768);
        startProgram(st, store, env);
        clearLeftovers(st, store);

        for (const QString& tail : left)
            QVERIFY2(!QFileInfo::exists(dir.filePath(tail)), qPrintable(tail));
        for (const QString& tail : kept)
            QVERIFY2(QFileInfo::exists(dir.filePath(tail)), qPrintable(tail));
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    int failed = 0;
    {
        TestSavingSafely t;
        failed |= QTest::qExec(&t, argc, argv);
    }
    {
        TestUnfinishedSaves t;
        failed |= QTest::qExec(&t, argc, argv);
    }
    return failed;
}
#include "tst_savingsafely.moc"
