#include "core/util/TextLimits.h"
#include "platform/ChmArchive.h"

#include <chm_lib.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using platform::ChmArchive;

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
    void parsesDamagedContentsQuickly_data();
    void parsesDamagedContentsQuickly();

private:
    QString sourcePath(const QString& name) const { return m_dir.filePath(name); }
    void writeSource(const QString& name, const QByteArray& data);

    QTemporaryDir m_dir;
    QString m_chm;
    QByteArray m_archiveBytes;
};

void TestChmArchive::writeSource(const QString& name, const QByteArray& data) {
    const QString path = sourcePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

void TestChmArchive::initTestCase() {
    const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    if (chmcmd.isEmpty())
        QSKIP("chmcmd (Free Pascal's CHM compiler, package fp-utils) is not installed");
    QVERIFY(m_dir.isValid());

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

    QRandomGenerator random(20251213);
    QByteArray big;
    const QList<QByteArray> words{"wands", "cups", "swords", "pentacles", "star", "moon", "sun"};
    while (big.size() < 400 * 1024)
        big += words[random.bounded(int(words.size()))] + QByteArray::number(random.bounded(1000)) +
               ' ';
    writeSource(QStringLiteral("big.txt"), big);
    QByteArray noise(40 * 1024, Qt::Uninitialized);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    writeSource(QStringLiteral("noise.bin"), noise);

    QProcess compiler;
    compiler.setWorkingDirectory(m_dir.path());
    compiler.start(chmcmd, {QStringLiteral("--no-html-scan"), QStringLiteral("fixture.hhp")});
    QVERIFY(compiler.waitForFinished(60000));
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
    QTest::newRow("missing") << "/pages/missing.html" << QString();
    QTest::newRow("empty path") << QString() << QString();
}

void TestChmArchive::readsObjects() {
    QFETCH(QString, path);
    QFETCH(QString, source);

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
    ChmArchive archive;
    QVERIFY(!archive.isOpen());
    QVERIFY(archive.object(QStringLiteral("/pages/start.html")).isEmpty());
    QVERIFY(!archive.open(sourcePath(QStringLiteral("no such file.chm"))));
    QVERIFY(!archive.open(m_dir.path()));
    QVERIFY(archive.open(m_chm));
    QCOMPARE(archive.title(), QStringLiteral("Hilfe für Tests"));
    QCOMPARE(archive.defaultTopic(archive.tableOfContents(kContentsLimit)),
             QStringLiteral("/pages/start.html"));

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
    QVERIFY(archive.tableOfContents(size - 1).isEmpty());
    const QList<ChmArchive::TocEntry> toc = archive.tableOfContents(size);
    QCOMPARE(toc.size(), 4);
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

    QRandomGenerator random(7);
    QByteArray garbage(64 * 1024, Qt::Uninitialized);
    for (char& byte : garbage)
        byte = char(random.bounded(256));
    QByteArray garbageWithSignature = garbage;
    garbageWithSignature.replace(0, 12, m_archiveBytes.left(12));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << garbage;
    QTest::newRow("garbage behind a valid signature") << garbageWithSignature;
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
    QFETCH(QString, text);
    // A parser that goes over the text again and again would not finish before the test's time
    // limit; one pass takes a moment.
    (void)platform::parseChmContents(text);
}

namespace {

// Bytes and little-endian numbers; 0 outside the data, so that a damaged index fails the lookup
// instead of reading past it.
uchar byteAt(const QByteArray& b, qsizetype at) {
    return at >= 0 && at < b.size() ? uchar(b[at]) : 0;
}

quint32 u32(const QByteArray& b, qsizetype at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | byteAt(b, at + i);
    return v;
}

quint32 u16(const QByteArray& b, qsizetype at) {
    return byteAt(b, at) | byteAt(b, at + 1) << 8;
}

// An object read through chmlib itself: the archive class takes "#" for the start of a
// fragment, and the topic tables' names begin with it.
QByteArray rawObject(const QString& file, const char* name) {
    chmFile* chm = chm_open(QFile::encodeName(file).constData());
    QByteArray bytes;
    chmUnitInfo info{};
    if (chm && chm_resolve_object(chm, name, &info) == CHM_RESOLVE_SUCCESS) {
        bytes.resize(qsizetype(info.length));
        if (chm_retrieve_object(chm, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                                LONGINT64(info.length)) != LONGINT64(info.length))
            bytes.clear();
    }
    if (chm) chm_close(chm);
    return bytes;
}

// Seven bits at a time, the lowest first.
quint32 encInt(const QByteArray& b, qsizetype& pos) {
    quint32 value = 0;
    for (int shift = 0;; shift += 7) {
        const uchar byte = byteAt(b, pos++);
        value |= quint32(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return value;
    }
}

// A word of a node: the new part's length plus one, the bytes kept from the previous word, the
// new part.
QByteArray nodeWord(const QByteArray& b, qsizetype& pos, const QByteArray& previous) {
    const int length = byteAt(b, pos) - 1;
    const int keep = byteAt(b, pos + 1);
    const QByteArray word = previous.left(keep) + b.mid(pos + 2, length);
    pos += 2 + length;
    return word;
}

int compareBytes(const QByteArray& a, const QByteArray& b) {
    const int n = int(std::min(a.size(), b.size()));
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return uchar(a[i]) < uchar(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Scale-2 numbers: n leading ones and a zero, then root + n - 1 bits under an implied one.
class BitReader {
public:
    BitReader(const QByteArray& b, qsizetype at) : b_(b), pos_(at) {}
    quint32 scaleRoot(int root) {
        int ones = 0;
        while (bit())
            ++ones;
        quint32 value = ones > 0 ? 1 : 0;
        for (int i = 0; i < root + std::max(ones - 1, 0); ++i)
            value = value << 1 | bit();
        return value;
    }
    void nextByte() {
        if (used_) ++pos_, used_ = 0;
    }

private:
    quint32 bit() {
        const quint32 v = (byteAt(b_, pos_) >> (7 - used_)) & 1;
        if (++used_ == 8) ++pos_, used_ = 0;
        return v;
    }
    const QByteArray& b_;
    qsizetype pos_;
    int used_ = 0;
};

// The pages whose text (not only the title) holds `word`, looked up in the help file's search
// index the way a viewer does: down the index nodes by the bytes of the word, along the leaf,
// then through the word's list of topics to their page names.
QStringList pagesWithWord(const QString& file, const QByteArray& word) {
    const QByteArray index = rawObject(file, "/$FIftiMain");
    if (index.size() < 0x400 || u32(index, 0) != 0x00280000) return {};
    const int pageRoot = index[0x1f], placeRoot = index[0x23], countRoot = index[0x21];
    qsizetype node = u32(index, 0x08);
    for (int level = int(u16(index, 0x18)); level > 1; --level) {
        const qsizetype end = node + 4096 - u16(index, node);
        QByteArray last;
        qsizetype pos = node + 2, child = -1;
        while (pos < end && child < 0) {
            last = nodeWord(index, pos, last);
            if (compareBytes(last, word) >= 0) child = u32(index, pos);
            pos += 6;
        }
        if (child < 0) return {};
        node = child;
    }
    QList<quint32> topics;
    bool past = false; // the leaves are sorted: once past the word, it is not there
    for (; node != 0 && !past; node = u32(index, node)) {
        const qsizetype end = node + 4096 - u16(index, node + 6);
        QByteArray last;
        for (qsizetype pos = node + 8; pos < end && !past;) {
            last = nodeWord(index, pos, last);
            const bool title = byteAt(index, pos++) == 1;
            const quint32 count = encInt(index, pos);
            const qsizetype codes = u32(index, pos);
            pos += 6;
            encInt(index, pos);
            const int order = compareBytes(last, word);
            past = order > 0;
            if (order != 0 || title) continue;
            BitReader bits(index, codes);
            quint32 topic = 0;
            for (quint32 i = 0; i < count; ++i) {
                topic += bits.scaleRoot(pageRoot);
                topics << topic;
                for (quint32 n = bits.scaleRoot(countRoot); n > 0; --n)
                    bits.scaleRoot(placeRoot);
                bits.nextByte();
            }
        }
    }
    const QByteArray list = rawObject(file, "/#TOPICS");
    const QByteArray table = rawObject(file, "/#URLTBL");
    const QByteArray strings = rawObject(file, "/#URLSTR");
    QStringList pages;
    for (quint32 topic : std::as_const(topics)) {
        const qsizetype name = u32(table, u32(list, topic * 16 + 8) + 8) + 8;
        pages << QString::fromUtf8(strings.mid(name, strings.indexOf('\0', name) - name));
    }
    return pages;
}

} // namespace

// The help file of every language finds that language's words, letters beyond a to z included,
// stored in the code page of the help file's locale.
void TestChmArchive::helpSearchFindsWordsOfItsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "English"
                             << "shuffle" << QByteArray("windows-1252") << "reading.html";
    QTest::newRow("Russian") << "Russian"
                             << "колоду" << QByteArray("windows-1251") << "reading.html";
    QTest::newRow("French") << "French"
                            << "réglages" << QByteArray("windows-1252") << "options.html";
    QTest::newRow("German") << "German"
                            << "größe" << QByteArray("windows-1252") << "options.html";
    QTest::newRow("Spanish") << "Spanish"
                             << "posición" << QByteArray("windows-1252") << "input.html";
}

void TestChmArchive::helpSearchFindsWordsOfItsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(QByteArray, codePage);
    QFETCH(QString, page);
    const QString file =
        QStringLiteral(QUORVANE_BIN_DIR "/Langs/") + language + QStringLiteral("/Tarot.chm");
    QVERIFY(ChmArchive().open(file));
    QStringEncoder encode(codePage.constData());
    const QStringList pages = pagesWithWord(file, encode.encode(word));
    QVERIFY2(pages.contains(page), qPrintable(pages.join(u' ')));
}

QTEST_GUILESS_MAIN(TestChmArchive)
#include "tst_chmarchive.moc"
