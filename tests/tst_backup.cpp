// Save/Restore data: one ZIP archive of the user's own data, and restoring from one only after
// it was read, checked and unpacked whole; refused archives change nothing.
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/SaveRestoreData.h"
#include "core/app/Startup.h"
#include "core/backup/ArchiveCheck.h"
#include "core/backup/Backup.h"
#include "core/backup/Restore.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextLimits.h"
#include "platform/ZipArchive.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <deque>

using namespace core;
using platform::ZipEntry;

// QFETCH and QTest::addColumn need these types in Qt's metatype system, for the rows of
// listingCheck_data.
Q_DECLARE_METATYPE(QList<ZipEntry>)
Q_DECLARE_METATYPE(ArchiveVerdict)

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// equal in the checks below.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under `root` with its contents, for "nothing changed".
QMap<QString, QByteArray> snapshot(const QString& root) {
    // Keys are paths relative to root, so two snapshots of one tree, taken before and after a
    // call, compare by layout and content.
    QMap<QString, QByteArray> files;
    // QDir::Hidden takes in dot files too, so a hidden file that a restore left behind would make
    // the snapshots differ.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    return files;
}

using Files = QList<std::pair<QString, QByteArray>>;

// Entries go in the given order, each with the same fixed modification time, so the same list
// always gives the same bytes. A failure to add an entry or to finish the archive gives an empty
// array, which refusedArchives_data checks for its sound archive.
QByteArray zipOf(const Files& files) {
    platform::ZipWriter zip;
    for (const auto& [name, bytes] : files)
        if (!zip.add(name, bytes, QDateTime(QDate(2024, 3, 1), QTime(10, 0)))) return {};
    return zip.finish().value_or(QByteArray());
}

// The offsets of the central directory's headers.
QList<qsizetype> centralHeaders(const QByteArray& zip) {
    QList<qsizetype> at;
    // "PK\x01\x02" is the ZIP central directory header signature. The offsets come out in archive
    // order, so [0] is the first entry's header and [1] the second's.
    for (qsizetype i = zip.indexOf("PK\x01\x02"); i >= 0; i = zip.indexOf("PK\x01\x02", i + 1))
        at << i;
    return at;
}

// ZIP header fields are little-endian. The four bytes are written straight into data(), so `at +
// 4` must stay within the array.
void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// Scripted answers for the Save/Restore dialogs.
struct FakeDialogs : SaveRestoreDialogs {
    // Each answer is returned as set. theCommand sets confirm to std::nullopt to decline a
    // restore.
    std::optional<Choice> choice;
    std::optional<QString> archive;
    std::optional<bool> confirm;
    // summary keeps the last summary the command offered, messages keeps every text shown (tests
    // read last()), and plansShown counts the calls to confirmRestore.
    UserDataSummary summary;
    QStringList messages;
    int plansShown = 0;
    std::optional<Choice> chooseSaveOrRestore(const UserDataSummary& s) override {
        summary = s;
        return choice;
    }
    std::optional<QString> chooseArchiveToSave(const QString&, const QString&) override {
        return archive;
    }
    std::optional<QString> chooseArchiveToRestore(const QString&) override { return archive; }
    std::optional<bool> confirmRestore(const RestorePlan&) override {
        ++plansShown;
        return confirm;
    }
    void showMessage(const QString& text) override { messages << text; }
};

} // namespace

// All tests share tmp but build their trees under distinct subfolders. Each row of refusedArchives
// reuses the "refused" tree, but it takes its own snapshot first, so files left by earlier rows
// change nothing.
class TestBackup : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

    // An installed program: shipped data in `shipped`, the user's own in `user`.
    static ProgramFolders installed(const QString& root) {
        // The three-folder form keeps shipped and user files apart. theCommand and
        // settingsComeBack use the one-folder form, where user files such as Saved/a.reading sit
        // directly under the root.
        return ProgramFolders(root + "/shipped", root + "/user", root + "/cache");
    }

    // The shipped English meaning for card 3 lets an archived copy of it count as Same. The
    // shipped picture and spread give the snapshots files that must stay untouched.
    static void shipData(const QString& shipped) {
        testsupport::writeNumberedEnglishPack(shipped);
        testsupport::writeFile(shipped + "/Langs/English/Texts/3.txt", "shipped meaning");
        testsupport::writeFile(shipped + "/Pics/Velloran/0.jpg", testsupport::jpegBytes());
        testsupport::writeFile(shipped + "/Spreads/English/Three.spread", "1\n0,0,one\n");
    }

    // A user's data: readings (one in a folder of their own, one with a Cyrillic name), an own
    // spread, a meaning for a deck and one as the language's default.
    static void userData(const QString& user) {
        // notes.txt and readme.txt are there to be left out: the expected archive names in
        // backupThenRestoreIntoAnEmptyHome contain neither.
        testsupport::writeFile(user + "/Saved/a.reading", "reading a");
        testsupport::writeFile(user + "/Saved/2024/Кельтский крест.reading", "reading b");
        testsupport::writeFile(user + "/Saved/notes.txt", "not a reading");
        testsupport::writeFile(user + "/Spreads/Mine.spread", "1\n0,0,mine\n");
        testsupport::writeFile(user + "/Pics/Velloran/12r.txt", "my reversed hanged man");
        testsupport::writeFile(user + "/Langs/English/Texts/3.txt", "my empress");
        testsupport::writeFile(user + "/Langs/English/Texts/readme.txt", "not a meaning");
    }

private slots:
    void init() { QVERIFY(tmp.isValid()); }

    // Everything of the user's and nothing else goes into the archive; restored into an empty
    // home it comes back byte for byte with its times, and a second restore finds it all the same.
    void backupThenRestoreIntoAnEmptyHome() {
        const QString from = tmp.filePath("from"), to = tmp.filePath("to");
        shipData(from + "/shipped");
        shipData(to + "/shipped");
        userData(from + "/user");
        {
            QFile a(from + "/user/Saved/a.reading");
            QVERIFY(a.open(QIODevice::ReadWrite));
            // The file's time is moved into the past so the restore can be checked for keeping
            // modification times; setFileTime needs the file open.
            QVERIFY(a.setFileTime(QDateTime(QDate(2023, 7, 9), QTime(8, 30)),
                                  QFileDevice::FileModificationTime));
        }
        const ProgramFolders source = installed(from);
        const QList<UserFile> files = collectUserData(source);
        QStringList names;
        for (const UserFile& f : files)
            names << f.archiveName;
        // The order is Saved, Spreads, Pics, Langs, and within Saved the "2024" subfolder comes
        // before "a.reading". The Cyrillic name must come through unchanged.
        QCOMPARE(names, (QStringList{"Saved/2024/Кельтский крест.reading", "Saved/a.reading",
                                     "Spreads/Mine.spread", "Pics/Velloran/12r.txt",
                                     "Langs/English/Texts/3.txt"}));
        const UserDataSummary summary = summarize(files);
        QCOMPARE(summary.readings, 2);
        // Two meanings: the deck's reversed text 12r.txt and the language's 3.txt.
        QCOMPARE(summary.meanings, 2);
        QCOMPARE(summary.spreads, 1);

        const QString archive = tmp.filePath("data.zip");
        // Registry-export text with CRLF line ends. Restoring hands it back unchanged through
        // plan.settings().
        const QByteArray settings =
            "Windows Registry Editor Version 5.00\r\n\"language\"=\"Russian\"\r\n";
        QVERIFY(writeBackup(archive, files, settings, QDateTime::currentDateTime()).written());

        const ProgramFolders target = installed(to);
        const auto before = snapshot(to + "/shipped");
        // The current settings given here differ from the archived ones, so the settings count as
        // changed and plan.settings() returns the archived bytes.
        const RestorePlan plan = planRestore(archive, target, "other settings");
        QVERIFY(!plan.verdict.refused());
        // The target's user folder is empty, so all five files are New. The settings, which
        // differ, are not among them.
        QCOMPARE(plan.count(RestoreItem::Status::New), 5);
        QCOMPARE(plan.settings(), settings);
        // With true, files that differ are replaced; planSaysWhatBecomesOfEachFile shows that
        // false keeps them.
        const RestoreOutcome outcome = applyRestore(plan, true);
        QVERIFY(outcome.complete());
        QCOMPARE(outcome.written, 5);
        for (const UserFile& f : files)
            QCOMPARE(readAll(to + "/user/" + f.archiveName), readAll(f.path));
        QCOMPARE(QFileInfo(to + "/user/Saved/a.reading").lastModified(),
                 QDateTime(QDate(2023, 7, 9), QTime(8, 30)));
        // The shipped files are never touched.
        QCOMPARE(snapshot(to + "/shipped"), before);

        const RestorePlan again = planRestore(archive, target, settings);
        // Six: the five files plus the settings, which now equal the current settings passed in.
        QCOMPARE(again.count(RestoreItem::Status::Same), 6);
        QCOMPARE(applyRestore(again, true).written, 0);
    }

    // What becomes of each file of an archive: new, replacing, the same (also as a shipped file
    // the program reads now), or left out with its reason.
    void planSaysWhatBecomesOfEachFile() {
        const QString root = tmp.filePath("plan");
        shipData(root + "/shipped");
        testsupport::writeFile(root + "/user/Saved/here.reading", "old");
        testsupport::writeFile(root + "/user/Saved/same.reading", "same");
        const ProgramFolders folders = installed(root);
        // Each entry aims at one status; the expected list at the QCOMPARE below follows this
        // order.
        const QByteArray zip = zipOf(Files{
            {"Saved/new.reading", "new"},
            {"Saved/here.reading", "newer"},
            {"Saved/same.reading", "same"},
            {"Langs/English/Texts/3.txt", "shipped meaning"},
            {"Pics/Nowhere/3.txt", "a meaning of a deck not here"},
            {"Langs/Klingon/Texts/3.txt", "a meaning of a language not here"},
            {"Pics/Velloran/0.jpg", "a picture"},
            {"Pics/Velloran/79.txt", "no such card"},
            {"README.txt", "hello"},
            {"Saved/.hidden.reading", "hidden"},
            {"Saved/huge.reading", QByteArray(TextLimit::ReadingFile + 1, 'x')},
            {"Settings/Tarot.reg", "settings"},
        });
        const RestorePlan plan = planRestoreFromBytes(zip, folders, "settings");
        using S = RestoreItem::Status;
        QList<S> statuses;
        for (const RestoreItem& item : plan.items)
            statuses << item.status;
        // The shipped-equal English meaning is Same. The unknown deck is NoDeck and the unknown
        // language NoLanguage. The picture, card 79, README and the hidden reading are LeftOut.
        // huge.reading, one byte over TextLimit::ReadingFile, is TooLarge. The settings entry
        // equals the "settings" passed in, so it is Same as well.
        QCOMPARE(statuses,
                 (QList<S>{S::New, S::Replaces, S::Same, S::Same, S::NoDeck, S::NoLanguage,
                           S::LeftOut, S::LeftOut, S::LeftOut, S::LeftOut, S::TooLarge, S::Same}));
        // The settings match the current ones, so there are none to adopt.
        QVERIFY(!plan.settings());

        // Kept files that differ stay when the user says so.
        QCOMPARE(applyRestore(plan, false).written, 1);
        QCOMPARE(readAll(root + "/user/Saved/here.reading"), "old");
        QCOMPARE(readAll(root + "/user/Saved/new.reading"), "new");
        QVERIFY(!QFileInfo::exists(root + "/user/Langs/English/Texts/3.txt"));
        QVERIFY(!QFileInfo::exists(root + "/user/Pics/Nowhere"));
        // The plan is not recomputed, so new.reading, still New in it, is written again along with
        // the replaced here.reading.
        QCOMPARE(applyRestore(plan, true).written, 2);
        QCOMPARE(readAll(root + "/user/Saved/here.reading"), "newer");
    }

    // An archive is refused whole for any of these, before anything is written.
    void refusedArchives_data() {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("name");
        // Both entries are tiny. The link, pipe and checksum rows patch copies of this archive.
        const QByteArray sound = zipOf(Files{{"Saved/a.reading", "a"}, {"Saved/b.reading", "b"}});
        QVERIFY(!sound.isEmpty());
        QTest::newRow("not a ZIP")
            << QByteArray("just some text") << int(ArchiveRefusal::NotZip) << QString();
        QTest::newRow("empty file") << QByteArray() << int(ArchiveRefusal::NotZip) << QString();
        QTest::newRow("truncated")
            << sound.left(sound.size() / 2) << int(ArchiveRefusal::NotZip) << QString();
        // The end-of-central-directory record lies at the archive's tail, so cutting the last ten
        // bytes leaves no readable listing.
        QTest::newRow("central directory cut")
            << sound.left(sound.size() - 10) << int(ArchiveRefusal::NotZip) << QString();
        // Parent-folder steps, an absolute Unix path, a drive letter and backslash separators all
        // point outside the user folder. A sound entry comes first, so the verdict must name the
        // offending entry and not just the first one.
        for (const char* name : {"../evil.reading", "Saved/../../evil.reading", "/etc/evil",
                                 "C:/evil.reading", "Saved\\..\\evil.reading"}) {
            QTest::newRow(name) << zipOf(Files{{"Saved/a.reading", "a"}, {name, "x"}})
                                << int(ArchiveRefusal::Outside) << QString::fromLatin1(name);
        }
        // A link: the Unix kind in the high half of the external attributes.
        QByteArray link = sound;
        // Offset 38 of a central header holds the external attributes, with the Unix mode in the
        // high 16 bits. 0120777 is the symbolic-link type, set on the second entry.
        put32(link, centralHeaders(link)[1] + 38, 0120777u << 16);
        QTest::newRow("a link") << link << int(ArchiveRefusal::Link) << "Saved/b.reading";
        QByteArray fifo = sound;
        // 0010644 is the Unix FIFO type. A pipe gets the same Link refusal, here on the first
        // entry.
        put32(fifo, centralHeaders(fifo)[0] + 38, 0010644u << 16);
        QTest::newRow("a pipe") << fifo << int(ArchiveRefusal::Link) << "Saved/a.reading";
        // A ZIP bomb: a little over 100 MB of zeros packs into about 100 KB.
        QTest::newRow("unpacks to more than 100 MB")
            << zipOf(Files{{"Saved/zeros.reading", QByteArray(ArchiveUnpackedLimit + 1, '\0')}})
            << int(ArchiveRefusal::TooBig) << QString();
        // Neither large entry exceeds the limit alone; only the sum across entries is over it, so
        // the check must add sizes up.
        QTest::newRow("many parts over 100 MB together")
            << zipOf(Files{{"Saved/1.reading", QByteArray(ArchiveUnpackedLimit / 2, '\0')},
                           {"Saved/2.reading", QByteArray(ArchiveUnpackedLimit / 2, '\0')},
                           {"Saved/3.reading", QByteArray(1, '\0')}})
            << int(ArchiveRefusal::TooBig) << QString();
        // An entry that claims fewer bytes than it unpacks to (both headers say so): never
        // unpacked past its claim.
        QByteArray lying = zipOf(Files{{"Saved/a.reading", QByteArray(4096, 'a')}});
        // Offset 24 of the central header and offset 22 of the first local header, which starts
        // the archive, both hold the unpacked size; both now say 100 while the data unpacks to
        // 4096 bytes.
        put32(lying, centralHeaders(lying)[0] + 24, 100);
        put32(lying, 22, 100);
        QTest::newRow("sizes that lie")
            << lying << int(ArchiveRefusal::EntryDamaged) << "Saved/a.reading";
        QByteArray flipped = sound;
        // Searching from 1 skips the first local header at offset 0 and finds the second entry's,
        // whose preceding byte is then flipped.
        flipped[flipped.indexOf("PK\x03\x04", 1) - 1] ^= 0x55; // the first entry's packed data
        QTest::newRow("checksum wrong")
            << flipped << int(ArchiveRefusal::EntryDamaged) << "Saved/a.reading";
    }
    // Every row runs against a full installation: the refusal and its entry name must match, the
    // plan must hold no items, nothing is written and the whole tree stays byte-identical.
    void refusedArchives() {
        QFETCH(QByteArray, archive);
        QFETCH(int, refusal);
        QFETCH(QString, name);
        const QString root = tmp.filePath("refused");
        shipData(root + "/shipped");
        userData(root + "/user");
        const auto before = snapshot(root);
        const QString file = tmp.filePath("refused.zip");
        testsupport::writeFile(file, archive);
        const RestorePlan plan = planRestore(file, installed(root), {});
        QCOMPARE(int(plan.verdict.refusal), refusal);
        QCOMPARE(plan.verdict.name, name);
        QVERIFY(plan.items.isEmpty());
        QCOMPARE(applyRestore(plan, true).written, 0);
        QCOMPARE(snapshot(root), before);
    }

    // The listing check alone, for what libzip will not make.
    void listingCheck_data() {
        QTest::addColumn<QList<ZipEntry>>("entries");
        QTest::addColumn<ArchiveVerdict>("verdict");
        // Entries default to one byte, small enough that only the case under test decides the
        // verdict.
        const auto file = [](const QString& name, qint64 size = 1) {
            ZipEntry e;
            e.name = name;
            e.size = size;
            return e;
        };
        ZipEntry encrypted = file("Saved/x.reading");
        encrypted.readable = false;
        ZipEntry folder = file("Saved/");
        folder.kind = ZipEntry::Kind::Folder;
        // A default ArchiveVerdict means the listing is accepted; a folder entry next to its file
        // is fine.
        QTest::newRow("sound") << QList<ZipEntry>{folder, file("Saved/x.reading")}
                               << ArchiveVerdict{};
        QTest::newRow("a name twice")
            << QList<ZipEntry>{file("Saved/x.reading"), file("Saved/x.reading")}
            << ArchiveVerdict{ArchiveRefusal::Duplicate, "Saved/x.reading"};
        QTest::newRow("encrypted")
            << QList<ZipEntry>{encrypted}
            << ArchiveVerdict{ArchiveRefusal::EntryDamaged, "Saved/x.reading"};
        // Adding one byte to the largest qint64 must not wrap round to a small total; it is
        // reported as TooBig.
        QTest::newRow("a size that overflows")
            << QList<ZipEntry>{file("a", std::numeric_limits<qint64>::max()), file("b")}
            << ArchiveVerdict{ArchiveRefusal::TooBig, {}};
        QTest::newRow("a .. folder part") << QList<ZipEntry>{file("Saved/../x")}
                                          << ArchiveVerdict{ArchiveRefusal::Outside, "Saved/../x"};
        // Every entry is named "x", yet the expected verdict is TooMany, not Duplicate, so the
        // entry count decides first.
        QList<ZipEntry> many(ArchiveEntryLimit + 1, file("x"));
        QTest::newRow("too many entries") << many << ArchiveVerdict{ArchiveRefusal::TooMany, {}};
    }
    void listingCheck() {
        QFETCH(QList<ZipEntry>, entries);
        QFETCH(ArchiveVerdict, verdict);
        QCOMPARE(checkArchiveListing(entries), verdict);
    }

    // The settings go into the archive as the settings file's text and come back into the
    // running program: language, deck and options as a start with that file would read them.
    void settingsComeBack() {
        const QString root = tmp.filePath("settings");
        testsupport::writeNumberedEnglishPack(root);
        // A German language list next to the English pack; the adopted state below is expected to
        // take German.
        testsupport::writeFile(root + "/Langs/German/List.lng", "X\n");
        ProgramState st;
        st.folders = ProgramFolders(root);
        st.windowSize = QSize(1280, 1024);
        st.langu = "German";
        st.DeskName = "Quillmere";
        st.backcolor = 0x123456;
        st.UseReversed = true;
        const auto big = defaults::enlargedSizes(1280);
        st.bigformwidth = big.bigformwidth;
        st.bigformheight = big.bigformheight;
        // Ten pixels less than the default card width, so a value that differs from the defaults
        // must survive the round trip.
        st.bigcardwidth = big.bigcardwidth - 10;
        st.bigcardheight = big.bigcardheight;
        st.memowidth = defaults::MemoWidth;
        st.memoheight = defaults::MemoHeight;
        const QByteArray text = settingsFileText(st);
        QVERIFY(text.contains("\"language\"=\"German\""));
        // The colour goes out as an eight-digit hex dword.
        QVERIFY(text.contains("\"backcolor\"=dword:00123456"));

        ProgramState other;
        other.folders = ProgramFolders(root);
        other.windowSize = QSize(1280, 1024);
        other.langu = "English";
        adoptSettings(other, text, QLocale::English);
        QCOMPARE(other.langu, "German");
        QCOMPARE(other.DeskName, "Quillmere");
        QCOMPARE(other.backcolor, 0x123456);
        QVERIFY(other.UseReversed);
        QCOMPARE(other.bigcardwidth, big.bigcardwidth - 10);
        // Text written from the adopted state equals the original, so the round trip loses
        // nothing.
        QCOMPARE(settingsFileText(other), text);
    }

    // The menu command: Save writes the archive, Restore shows the plan first and a refused
    // archive is only told.
    void theCommand() {
        const QString root = tmp.filePath("command");
        testsupport::writeNumberedEnglishPack(root);
        userData(root);
        ProgramState st;
        st.folders = ProgramFolders(root);
        st.windowSize = QSize(1024, 768);
        st.langu = "English";
        st.texts = InterfaceTexts(testsupport::numberedTexts());
        FakeDialogs dialogs;
        int restored = 0;
        // The callback counts completed restores; its bool argument is ignored here.
        SaveRestoreData command(st, dialogs, QLocale::English, [&](bool) { ++restored; });

        dialogs.choice = SaveRestoreDialogs::Choice::Save;
        dialogs.archive = tmp.filePath("command.zip");
        command.SaveRestoredata1Click();
        QCOMPARE(dialogs.summary.readings, 2);
        QVERIFY(QFileInfo(*dialogs.archive).size() > 0);
        QVERIFY(dialogs.messages.last().startsWith(st.text(Text::BackupSaved)));

        // Everything is the same as here: the plan is shown, nothing is written.
        dialogs.choice = SaveRestoreDialogs::Choice::Restore;
        dialogs.confirm = true;
        // With a.reading deleted, the restore has exactly one file to bring back, hence
        // RestoreDone with 1.
        QFile::remove(root + "/Saved/a.reading");
        command.SaveRestoredata1Click();
        QCOMPARE(dialogs.plansShown, 1);
        QCOMPARE(readAll(root + "/Saved/a.reading"), "reading a");
        QCOMPARE(restored, 1);
        QCOMPARE(dialogs.messages.last(), st.text(Text::RestoreDone).arg(1));

        // Declined: nothing happens.
        QFile::remove(root + "/Saved/a.reading");
        // std::nullopt declines the plan: the file stays missing and the callback is not called
        // again.
        dialogs.confirm = std::nullopt;
        command.SaveRestoredata1Click();
        QVERIFY(!QFileInfo::exists(root + "/Saved/a.reading"));
        QCOMPARE(restored, 1);

        testsupport::writeFile(*dialogs.archive, "damaged");
        command.SaveRestoredata1Click();
        // Two plans: the first restore and the declined one. The non-ZIP archive is refused before
        // any plan is shown.
        QCOMPARE(dialogs.plansShown, 2);
        QCOMPARE(dialogs.messages.last(),
                 st.text(Text::RestoreRefused) + u'\n' + st.text(Text::ReasonNotZip));
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
