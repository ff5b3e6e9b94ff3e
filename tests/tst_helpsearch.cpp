// The help search on indexes written by the help index tool: what it finds and in which order,
// how it compares words, what a page marks, the keyword filter, and damaged indexes and tables.
#include "FullTextIndex.h"
#include "core/lang/HelpSearch.h"
#include "platform/ChmContents.h"
#include "platform/ChmFullTextIndex.h"
#include "platform/ChmTopics.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

using core::HelpPage;
using core::HelpQuery;
using core::HelpSearch;
using platform::ChmFullTextIndex;

namespace {

const QStringList kPaths{"/cups.html", "/wands.html", "/overview.html", "/swords.html"};

// Four small pages: page i is topic i.
QList<helpindex::PageWords> pages() {
    return {
        {{"cups"}, {"the", "cup", "of", "water", "cups"}},
        {{"wands"}, {"wands", "and", "cups", "cups", "cups"}},
        {{"overview"}, {"swords", "wands", "pentacles"}},
        {{"épées"}, {"swords", "réglages", "колода", "größe"}},
    };
}

QByteArray builtIndex(const QList<helpindex::PageWords>& pages = ::pages()) {
    return helpindex::buildFullTextIndex(pages, "windows-1252", 0x409);
}

HelpSearch search(const QByteArray& index) {
    QList<platform::ChmTopic> topics;
    for (const QString& path : kPaths)
        topics.append({path.mid(1).section(u'.', 0, 0), path});
    return HelpSearch(ChmFullTextIndex(index, 0x409), topics, {});
}

QStringList paths(const QList<HelpPage>& found) {
    QStringList result;
    for (const HelpPage& page : found)
        result << page.path;
    return result;
}

quint32 u32(const QByteArray& b, qsizetype at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uchar(b[at + i]);
    return v;
}

void putU32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

} // namespace

class TestHelpSearch : public QObject {
    Q_OBJECT

private slots:
    // Pages that hold every typed word; a word in the title counts most, then how often it
    // stands on the page, a whole word more than one it begins.
    void findsPagesBestFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("title first") << "cups" << QStringList{"/cups.html", "/wands.html"};
        QTest::newRow("case ignored") << "WANDS" << QStringList{"/wands.html", "/overview.html"};
        QTest::newRow("every word") << "cups wands" << QStringList{"/wands.html"};
        QTest::newRow("a word begun") << "penta" << QStringList{"/overview.html"};
        QTest::newRow("whole before begun") << "cup" << QStringList{"/cups.html", "/wands.html"};
        QTest::newRow("short words whole only") << "cu" << QStringList{};
        QTest::newRow("found nowhere") << "xylophone" << QStringList{};
        QTest::newRow("one word of two nowhere") << "cups xylophone" << QStringList{};
        QTest::newRow("nothing typed") << " , " << QStringList{};
        QTest::newRow("accents ignored") << "REGLAGES epees" << QStringList{"/swords.html"};
        QTest::newRow("another alphabet") << "КОЛОДА" << QStringList{};
        QTest::newRow("ß as ss") << "grosse" << QStringList{"/swords.html"};
    }
    void findsPagesBestFirst() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        // "колода" is beyond the Western code page: the index leaves it out.
        const HelpSearch help = search(builtIndex());
        QVERIFY(help.isAvailable());
        QCOMPARE(paths(help.find(HelpQuery(typed))), expected);
    }

    // A Cyrillic index (code page 1251) holds and finds Cyrillic words.
    void findsWordsOfTheIndexCodePage() {
        const QByteArray index = helpindex::buildFullTextIndex(
            {{{"колода"}, {"тасуйте", "колоду"}}, {{"другое"}, {"ничего"}}}, "windows-1251", 0x419);
        const HelpSearch help(ChmFullTextIndex(index), {{"Колода", "/deck.html"}, {"", "/x.html"}},
                              {{"Другое", "/x.html", 0}});
        QCOMPARE(paths(help.find(HelpQuery("КОЛОД"))), QStringList{"/deck.html"});
        QCOMPARE(paths(help.find(HelpQuery("ничего"))), QStringList{"/x.html"});
        // A topic without a title takes the contents' title for its page.
        QCOMPARE(help.find(HelpQuery("ничего")).first().title, QStringLiteral("Другое"));
    }

    void foldsCaseAndAccents_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents") << "Réglages"
                                 << "reglages";
        QTest::newRow("capitals") << "ÉPÉE"
                                  << "epee";
        QTest::newRow("Cyrillic") << "КолОДА"
                                  << "колода";
        QTest::newRow("ё") << "Ёлка"
                           << "елка";
        QTest::newRow("ß") << "Größe"
                           << "grosse";
        QTest::newRow("capital ß") << "GRÖẞE"
                                   << "grosse";
        QTest::newRow("ligatures") << "Cœur Æther"
                                   << "coeur aether";
        QTest::newRow("ñ") << "AÑO"
                           << "ano";
    }
    void foldsCaseAndAccents() {
        QFETCH(QString, word);
        QFETCH(QString, folded);
        QCOMPARE(core::foldForSearch(word), folded);
    }

    // A page marks every word the query finds, whole or begun, in any case.
    void marksTheWordsFound() {
        const QString text = QStringLiteral("A cup, two Cups; wandering wands. Épée, cu.");
        QStringList marked;
        for (const auto& [start, length] : HelpQuery("cup wand epee cu").marks(text))
            marked << text.mid(start, length);
        QCOMPARE(marked, (QStringList{"cup", "Cups", "wandering", "wands", "Épée", "cu"}));
        QVERIFY(HelpQuery().marks(text).isEmpty());
    }

    void filtersKeywords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("nothing typed") << "" << true;
        QTest::newRow("start of the keyword") << "backg" << true;
        QTest::newRow("start of a later word") << "col" << true;
        QTest::newRow("every word") << "colour back" << true;
        QTest::newRow("accents and case") << "CÔLOUR" << true;
        QTest::newRow("inside a word") << "olour" << false;
        QTest::newRow("one word missing") << "colour deck" << false;
    }
    void filtersKeywords() {
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(core::HelpKeywordFilter(typed).matches("background colour"), matches);
    }

    // Keywords with several pages, titled or not, and keywords beneath keywords.
    void readsKeywordIndex() {
        const auto keywords = platform::parseChmKeywords(
            "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"deck\">"
            "<param name=\"Name\" value=\"Options\"><param name=\"Local\" value=\"options.html\">"
            "<param name=\"Local\" value=\"reading.html#cut\"></OBJECT>"
            "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"cutting\">"
            "<param name=\"Local\" value=\"reading.html\"></OBJECT></UL>"
            "<LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"x.html\"></OBJECT>"
            "</UL>");
        QCOMPARE(keywords.size(), 2);
        QCOMPARE(keywords[0].keyword, QStringLiteral("deck"));
        QCOMPARE(keywords[0].depth, 0);
        QCOMPARE(keywords[0].pages.size(), 2);
        QCOMPARE(keywords[0].pages[0].title, QStringLiteral("Options"));
        QCOMPARE(keywords[0].pages[0].path, QStringLiteral("/options.html"));
        QCOMPARE(keywords[0].pages[1].title, QString());
        QCOMPARE(keywords[0].pages[1].path, QStringLiteral("/reading.html#cut"));
        QCOMPARE(keywords[1].keyword, QStringLiteral("cutting"));
        QCOMPARE(keywords[1].depth, 1);
    }

    // Offsets that lead outside the tables leave a topic without a title or a path.
    void readsDamagedTopicTables() {
        QByteArray topics(3 * 16, '\0');
        putU32(topics, 4, 0);        // title at 0
        putU32(topics, 8, 0);        // #URLTBL entry 0
        putU32(topics, 16 + 4, 999); // title beyond #STRINGS
        putU32(topics, 16 + 8, 999); // entry beyond #URLTBL
        putU32(topics, 32 + 4, 6);   // a title without its end
        putU32(topics, 32 + 8, 12);  // an entry naming a place beyond #URLSTR
        QByteArray table(24, '\0');
        putU32(table, 12 + 8, 500);
        const QByteArray strings("Cups\0\0Wands", 11);
        const QByteArray urls = QByteArray(8, '\0') + "cups.html" + '\0';
        const auto parsed = platform::parseChmTopics(topics, table, urls, strings, 0x409);
        QCOMPARE(parsed.size(), 3);
        QCOMPARE(parsed[0].title, QStringLiteral("Cups"));
        QCOMPARE(parsed[0].path, QStringLiteral("/cups.html"));
        for (int i : {1, 2}) {
            QVERIFY(parsed[i].title.isEmpty());
            QVERIFY(parsed[i].path.isEmpty());
        }
    }

    // A damaged index gives fewer words or none, never a crash or a loop: every search in it
    // ends at once.
    void damagedIndexNeverHangs_data() {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("valid"); // 1 or 0; -1 either
        // Enough pages and words for location codes of many bytes and several leaves.
        QList<helpindex::PageWords> many;
        QRandomGenerator random(23);
        for (int page = 0; page < 60; ++page) {
            helpindex::PageWords words;
            for (int i = 0; i < 400; ++i)
                words.body << QStringLiteral("w%1").arg(random.bounded(3000));
            many << words;
        }
        const QByteArray good = builtIndex(many);
        QCOMPARE(u32(good, 0x18) & 0xffff, 2u); // a root above the leaves
        const quint32 root = u32(good, 8);
        // The root's first entry: a word (its length byte counts itself), then the first leaf.
        const quint32 firstLeaf = u32(good, root + 2 + 2 + uchar(good[root + 2]) - 1);
        QVERIFY(firstLeaf > 0x400 && firstLeaf < root);

        QTest::newRow("sound") << good << 1;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("header only") << good.left(0x400) << 0;
        QTest::newRow("cut in the leaves") << good.left(good.size() - 4096 - 100) << 0;
        QByteArray looped = good;
        putU32(looped, firstLeaf, firstLeaf);
        QTest::newRow("leaf names itself next") << looped << 1;
        QByteArray deep = good;
        deep[0x18] = char(200);
        QTest::newRow("depth beyond reason") << deep << 0;
        QByteArray rootOutside = good;
        putU32(rootOutside, 8, quint32(good.size()));
        QTest::newRow("root outside") << rootOutside << 0;
        QByteArray noisy = good;
        for (int i = 0; i < 2000; ++i)
            noisy[0x400 + random.bounded(int(good.size() - 0x400))] = char(random.bounded(256));
        QTest::newRow("noise in codes and nodes") << noisy << -1;
        QByteArray ones = good;
        for (qsizetype at = 0x400; at < firstLeaf; ++at)
            ones[at] = char(0xff); // every location code a run of ones
        QTest::newRow("location codes all ones") << ones << 1;
    }
    void damagedIndexNeverHangs() {
        QFETCH(QByteArray, index);
        QFETCH(int, valid);
        QElapsedTimer timer;
        timer.start();
        const ChmFullTextIndex read(index);
        if (valid >= 0) QCOMPARE(read.isValid(), valid == 1);
        qsizetype found = 0;
        for (const auto& word : read.words())
            for (const auto& occurrence : read.occurrences(word))
                found += occurrence.topic < 60;
        const HelpSearch help = search(index);
        for (const char* typed : {"w1", "w12", "w123 w2", "w"})
            (void)help.find(HelpQuery(typed));
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        if (QByteArray(QTest::currentDataTag()) == "sound") QVERIFY(found > 1000);
    }
};

QTEST_GUILESS_MAIN(TestHelpSearch)
#include "tst_helpsearch.moc"
