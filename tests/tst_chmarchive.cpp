/*
 * Tests the CHM reader against a small help project and against the program's own help files.
 * initTestCase compiles the project with the external chmcmd tool and keeps the archive's path and
 * bytes in members. Every later slot reads those members, and refusesDamagedFiles_data cuts the
 * kept bytes into damaged copies. The sources stay beside the archive, so expected object contents
 * are read straight from them. The help-search and keyword slots open each language's installed
 * Tarot.chm instead, and the parsing-speed slot needs no archive.
 */
#include "core/lang/HelpSearch.h"
#include "core/util/TextLimits.h"
#include "platform/ChmArchive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using platform::ChmArchive;

// Upper bound in bytes handed to tableOfContents and keywordIndex. It is far above the fixture's
// contents file, so only readsTableOfContents probes a limit itself.
constexpr qint64 kContentsLimit = 1 << 20;

// Compiles a small help project with chmcmd and reads it back: plain and compressed
// objects (one spanning many compression frames), the project's title and default topic,
// the nested table of contents, and damaged copies of the archive.
class TestChmArchive : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsObjects_data();
    void readsObjects();
    void readsProjectInformation();
    void readsTableOfContents();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void helpSearchFindsWordsOfItsLanguage_data();
    void helpSearchFindsWordsOfItsLanguage();
    void keywordIndexStartsAsWritten_data();
    void keywordIndexStartsAsWritten();
    void parsesDamagedContentsQuickly_data();
    void parsesDamagedContentsQuickly();

private:
    // Sources and the compiled archive share one temporary folder, so a source name also gives the
    // path to compare an archive object against.
    QString sourcePath(const QString& name) const { return m_dir.filePath(name); }
    void writeSource(const QString& name, const QByteArray& data);

    // Holds the project sources and fixture.chm for the whole run; it is removed along with the
    // test object.
    QTemporaryDir m_dir;
    // Path of the compiled archive, set by initTestCase.
    QString m_chm;
    // The whole archive file, kept so that damaged copies can be built from its prefixes.
    QByteArray m_archiveBytes;
};

// Creates any missing parent folders first, since pages/ does not exist yet; a failed open or a
// short write records a failure.
void TestChmArchive::writeSource(const QString& name, const QByteArray& data) {
    const QString path = sourcePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

void TestChmArchive::initTestCase() {
    // Without chmcmd on the search path the whole class is skipped rather than failed, since no
    // fixture can be built.
    const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    if (chmcmd.isEmpty())
        QSKIP("chmcmd (Free Pascal's CHM compiler, package fp-utils) is not installed");
    QVERIFY(m_dir.isValid());

    // The project sets the compiled file, contents file, default topic and title checked later. It
    // lists every source, so each one becomes an archive object.
    writeSource(QStringLiteral("fixture.hhp"), "[OPTIONS]\n"
                                               "Compiled file=fixture.chm\n"
                                               "Contents file=fixture.hhc\n"
                                               "Default topic=pages/start.html\n"
                                               "Language=0x407 German (Germany)\n"
                                               "Title=Hilfe für Tests\n"
                                               "\n"
                                               "[FILES]\n"
                                               "pages/start.html\n"
                                               "pages/second.html\n"
                                               "style.css\n"
                                               "big.txt\n"
                                               "noise.bin\n");
    // The contents file mixes forms the parser must cope with: an object that is not a sitemap
    // entry, a commented-out entry, and single-quoted and unquoted attributes. It also has an
    // entity, a backslash path with a fragment, an entry with no Local, lower-case tags and a
    // doubly nested list. From all of this, readsTableOfContents expects exactly four entries.
    writeSource(QStringLiteral("fixture.hhc"),
                "<HTML><HEAD><meta http-equiv=\"Content-Type\" content=\"text/html; "
                "charset=UTF-8\"></HEAD><BODY>\n"
                "<OBJECT type=\"text/site properties\"><param name=\"Name\" value=\"Not an "
                "entry\"></OBJECT>\n"
                "<UL>\n"
                "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Überblick\">"
                "<param name=\"Local\" value=\"pages/start.html\"></OBJECT>\n"
                "<UL>\n"
                "<!-- <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Hidden\">"
                "</OBJECT> -->\n"
                "<LI><OBJECT type=\"text/sitemap\"><param name='Name' value='Tips &amp; "
                "tricks'><param name=Local value=pages\\second.html#tips></OBJECT>\n"
                "</UL>\n"
                "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Heading "
                "only\"></OBJECT>\n"
                "<UL><UL>\n"
                "<LI><object type=\"text/sitemap\"><PARAM NAME=\"Name\" VALUE=\"Web\">"
                "<PARAM NAME=\"Local\" VALUE=\"https://example.org/\"></object>\n"
                "</UL></UL>\n"
                "</UL></BODY></HTML>\n");
    writeSource(QStringLiteral("pages/start.html"),
                "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" "
                "href=\"../style.css\"></head><body><p>Start ✓</p></body></html>\n");
    writeSource(QStringLiteral("pages/second.html"),
                "<html><body><a name=\"tips\"></a><p>Second</p></body></html>\n");
    writeSource(QStringLiteral("style.css"), "body { color: #115511; }\n");

    // A fixed seed makes the random sources identical on every run, so the archive and its size
    // checks are reproducible.
    QRandomGenerator random(20251213);
    // About 400 KiB of repetitive words, which compress well yet span many compression frames.
    QByteArray big;
    const QList<QByteArray> words{"wands", "cups", "swords", "pentacles", "star", "moon", "sun"};
    while (big.size() < 400 * 1024)
        big += words[random.bounded(int(words.size()))] + QByteArray::number(random.bounded(1000)) +
               ' ';
    writeSource(QStringLiteral("big.txt"), big);
    // 40 KiB of random bytes that compression cannot shrink.
    QByteArray noise(40 * 1024, Qt::Uninitialized);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    writeSource(QStringLiteral("noise.bin"), noise);

    QProcess compiler;
    // Runs in the source folder so the project's relative file names resolve.
    compiler.setWorkingDirectory(m_dir.path());
    compiler.start(chmcmd, {QStringLiteral("--no-html-scan"), QStringLiteral("fixture.hhp")});
    QVERIFY(compiler.waitForFinished(60000));
    // Any compiler error output becomes the failure message.
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
             compiler.readAllStandardError().constData());
    m_chm = sourcePath(QStringLiteral("fixture.chm"));
    QFile archive(m_chm);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    m_archiveBytes = archive.readAll();
    QVERIFY(m_archiveBytes.size() > 100 * 1024); // large enough to hold several frames
}

void TestChmArchive::readsObjects_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source"); // empty: the object is missing

    // These rows cover the lookups the archive accepts: a missing leading slash, backslashes, a
    // trailing fragment, any letter case and a .. segment all reach the same stored object.
    QTest::newRow("page") << "/pages/start.html"
                          << "pages/start.html";
    QTest::newRow("no leading slash") << "pages/second.html"
                                      << "pages/second.html";
    QTest::newRow("backslashes and fragment") << "\\pages\\second.html#tips"
                                              << "pages/second.html";
    QTest::newRow("letter case is ignored") << "/PAGES/START.HTML"
                                            << "pages/start.html";
    QTest::newRow("style sheet") << "/pages/../style.css"
                                 << "style.css";
    QTest::newRow("many compressed frames") << "/big.txt"
                                            << "big.txt";
    QTest::newRow("incompressible") << "/noise.bin"
                                    << "noise.bin";
    // A missing object and an empty path both make contains false and object return an empty
    // array.
    QTest::newRow("missing") << "/pages/missing.html" << QString();
    QTest::newRow("empty path") << QString() << QString();
}

void TestChmArchive::readsObjects() {
    QFETCH(QString, path);
    QFETCH(QString, source);

    // Each row opens its own archive. The expected bytes are the untouched source file, so plain
    // and compressed objects alike must come back byte for byte.
    const ChmArchive archive(m_chm);
    QVERIFY(archive.isOpen());
    QCOMPARE(archive.contains(path), !source.isEmpty());
    QByteArray expected;
    if (!source.isEmpty()) {
        QFile file(sourcePath(source));
        QVERIFY(file.open(QIODevice::ReadOnly));
        expected = file.readAll();
    }
    QCOMPARE(archive.object(path), expected);
}

void TestChmArchive::readsProjectInformation() {
    // A default-constructed archive is closed and answers an object request with nothing; opening
    // a missing file or a folder fails.
    ChmArchive archive;
    QVERIFY(!archive.isOpen());
    QVERIFY(archive.object(QStringLiteral("/pages/start.html")).isEmpty());
    QVERIFY(!archive.open(sourcePath(QStringLiteral("no such file.chm"))));
    QVERIFY(!archive.open(m_dir.path()));
    QVERIFY(archive.open(m_chm));
    QCOMPARE(archive.title(), QStringLiteral("Hilfe für Tests"));
    // The default topic comes back with a leading slash added to the project's relative path.
    QCOMPARE(archive.defaultTopic(archive.tableOfContents(kContentsLimit)),
             QStringLiteral("/pages/start.html"));

    // After a move, the new object keeps the open archive and can still read objects. close
    // returns it to the closed state, where defaultTopic gives an empty string.
    ChmArchive moved = std::move(archive);
    QVERIFY(moved.isOpen());
    QVERIFY(!moved.object(QStringLiteral("/style.css")).isEmpty());
    moved.close();
    QVERIFY(!moved.isOpen());
    QVERIFY(moved.defaultTopic({}).isEmpty());
}

void TestChmArchive::readsTableOfContents() {
    const ChmArchive archive(m_chm);
    // A contents list larger than its limit is not read at all.
    const qint64 size = QFileInfo(sourcePath(QStringLiteral("fixture.hhc"))).size();
    // The limit is inclusive: the contents file's own size is accepted, and one byte less yields
    // no entries. This relies on the archive storing the contents file at the source's size.
    QVERIFY(archive.tableOfContents(size - 1).isEmpty());
    const QList<ChmArchive::TocEntry> toc = archive.tableOfContents(size);
    QCOMPARE(toc.size(), 4);
    // Depth counts enclosing lists below the top one, so the doubly nested Web entry sits at 2.
    // The entity is decoded, and the backslash path gains a leading slash and keeps its fragment.
    const QList<std::tuple<QString, QString, int>> expected{
        {QStringLiteral("Überblick"), QStringLiteral("/pages/start.html"), 0},
        {QStringLiteral("Tips & tricks"), QStringLiteral("/pages/second.html#tips"), 1},
        {QStringLiteral("Heading only"), QString(), 0},
        {QStringLiteral("Web"), QStringLiteral("https://example.org/"), 2},
    };
    for (qsizetype i = 0; i < toc.size(); ++i) {
        QCOMPARE(toc[i].title, std::get<0>(expected[i]));
        QCOMPARE(toc[i].path, std::get<1>(expected[i]));
        QCOMPARE(toc[i].depth, std::get<2>(expected[i]));
    }
}

void TestChmArchive::refusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");

    // 64 KiB of garbage from a fixed seed. The second copy carries the real archive's first 12
    // bytes, so a reader that checks only the signature would accept it.
    QRandomGenerator random(7);
    QByteArray garbage(64 * 1024, Qt::Uninitialized);
    for (char& byte : garbage)
        byte = char(random.bounded(256));
    QByteArray garbageWithSignature = garbage;
    garbageWithSignature.replace(0, 12, m_archiveBytes.left(12));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << garbage;
    QTest::newRow("garbage behind a valid signature") << garbageWithSignature;
    // The remaining rows are prefixes of the real archive, from the header alone up to all but its
    // last byte.
    QTest::newRow("header only") << m_archiveBytes.left(0x60);
    QTest::newRow("cut in the directory") << m_archiveBytes.left(0x400);
    QTest::newRow("cut in half") << m_archiveBytes.left(m_archiveBytes.size() / 2);
    QTest::newRow("last byte missing") << m_archiveBytes.chopped(1);
}

void TestChmArchive::refusesDamagedFiles() {
    QFETCH(QByteArray, bytes);

    const QString path = sourcePath(QStringLiteral("damaged.chm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // A damaged file leaves the archive closed, and every reader then returns an empty result
    // rather than partial data.
    const ChmArchive archive(path);
    QVERIFY(!archive.isOpen());
    QVERIFY(archive.object(QStringLiteral("/big.txt")).isEmpty());
    QVERIFY(archive.tableOfContents(kContentsLimit).isEmpty());
    QVERIFY(archive.defaultTopic({}).isEmpty());
}

// A contents list as large as allowed, shaped to make a careless parser go over it again and
// again, is read in one pass.
void TestChmArchive::parsesDamagedContentsQuickly_data() {
    QTest::addColumn<QString>("text");
    const qsizetype size = core::TextLimit::HelpContents / 2; // characters of two bytes
    // Each row's text is about size characters long: 14 and 4 are the lengths of the repeated
    // pieces. The deep-list row uses half as many openings.
    const QString item = QStringLiteral("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" "
                                        "value=\"");
    QTest::newRow("a value without references") << item + QString(size, u'x');
    QTest::newRow("ampersands without semicolons") << item + QString(size, u'&');
    QTest::newRow("only tag openings") << QString(size, u'<');
    QTest::newRow("unclosed quotes") << QStringLiteral("<param value=\"").repeated(size / 14);
    QTest::newRow("unclosed comments") << QStringLiteral("<!--").repeated(size / 4);
    QTest::newRow("deep lists") << QStringLiteral("<UL>").repeated(size / 8) +
                                       QStringLiteral("<OBJECT type=\"text/sitemap\"><param "
                                                      "name=\"Name\" value=\"deep\"></OBJECT>");
}

void TestChmArchive::parsesDamagedContentsQuickly() {
    // The result is discarded; only finishing within the time limit matters.
    QFETCH(QString, text);
    // A parser that goes over the text again and again would not finish before the test's time
    // limit; one pass takes a moment.
    (void)platform::parseChmContents(text);
}

// The help file of every language finds that language's words through its own search index,
// letters beyond a to z included, whatever their case and accents; a word it lacks finds nothing.
void TestChmArchive::helpSearchFindsWordsOfItsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("page"); // empty: no page at all

    QTest::newRow("English") << "English"
                             << "shuffle"
                             << "/reading.html";
    QTest::newRow("English, two words") << "English"
                                        << "Background colour"
                                        << "/options.html";
    QTest::newRow("Russian") << "Russian"
                             << "колоду"
                             << "/reading.html";
    QTest::newRow("Russian, upper case") << "Russian"
                                         << "КОЛОДУ"
                                         << "/reading.html";
    QTest::newRow("French") << "French"
                            << "réglages"
                            << "/options.html";
    QTest::newRow("French, no accents") << "French"
                                        << "reglages"
                                        << "/options.html";
    QTest::newRow("German") << "German"
                            << "Größe"
                            << "/options.html";
    QTest::newRow("German, capitals") << "German"
                                      << "GRÖSSE"
                                      << "/options.html";
    QTest::newRow("Spanish") << "Spanish"
                             << "posición"
                             << "/input.html";
    QTest::newRow("Spanish, no accents") << "Spanish"
                                         << "POSICION"
                                         << "/input.html";
    for (const char* language : {"English", "Russian", "French", "German", "Spanish"})
        QTest::addRow("%s, a word found nowhere", language)
            << language << "xylophonist" << QString();
}

void TestChmArchive::helpSearchFindsWordsOfItsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, page);
    // Opens the installed help file for the row's language from the build's output folder, so
    // these rows need the built help files.
    const ChmArchive archive(QStringLiteral(QUORVANE_BIN_DIR "/Langs/") + language +
                             QStringLiteral("/Tarot.chm"));
    QVERIFY(archive.isOpen());
    // The search draws on the archive's full-text index, its topic list and its table of contents.
    const core::HelpSearch search(archive.fullTextIndex(), archive.topics(),
                                  archive.tableOfContents(kContentsLimit));
    QVERIFY(search.isAvailable());
    QStringList found;
    // Every result must carry a title. Paths are gathered so that a failure message lists
    // everything found.
    for (const core::HelpPage& result : search.find(core::HelpQuery(typed))) {
        QVERIFY(!result.title.isEmpty());
        found << result.path;
    }
    // An empty page means the word must find nothing at all; otherwise the expected page only has
    // to be among the results.
    if (page.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u' ')));
    else
        QVERIFY2(found.contains(page), qPrintable(found.join(u' ')));
}

// The keyword index of every language, in the order of its file.
void TestChmArchive::keywordIndexStartsAsWritten_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("first"); // keyword, page, keyword, page
    QTest::newRow("English") << "English"
                             << QStringList{"About window", "/index.html#about", "additional card",
                                            "/reading.html"};
    QTest::newRow("Russian") << "Russian"
                             << QStringList{"LibreOffice", "/printing.html", "PDF",
                                            "/printing.html"};
    QTest::newRow("French") << "French"
                            << QStringList{"à propos", "/index.html#about", "arcanes majeurs seuls",
                                           "/reading.html"};
    QTest::newRow("German") << "German"
                            << QStringList{"Abheben", "/reading.html", "Automatisch ziehen",
                                           "/reading.html"};
    QTest::newRow("Spanish") << "Spanish"
                             << QStringList{"abrir una lectura", "/saving.html", "acerca de",
                                            "/index.html#about"};
}

void TestChmArchive::keywordIndexStartsAsWritten() {
    QFETCH(QString, language);
    QFETCH(QStringList, first);
    const ChmArchive archive(QStringLiteral(QUORVANE_BIN_DIR "/Langs/") + language +
                             QStringLiteral("/Tarot.chm"));
    // Only the first two keywords are compared, and each must point to exactly one page.
    const QList<platform::ChmKeyword> keywords = archive.keywordIndex(kContentsLimit);
    QVERIFY(keywords.size() >= 2);
    QStringList start;
    for (const platform::ChmKeyword& keyword : keywords.first(2)) {
        QCOMPARE(keyword.pages.size(), 1);
        start << keyword.keyword << keyword.pages.first().path;
    }
    QCOMPARE(start, first);
}

QTEST_GUILESS_MAIN(TestChmArchive)
#include "tst_chmarchive.moc"
