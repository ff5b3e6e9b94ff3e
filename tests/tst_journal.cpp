// The journal of readings: the index of the saved files and its cache, the search and filters,
// the statistics and the CSV export.
#include "TestSupport.h"
#include "core/journal/JournalCsv.h"
#include "core/journal/JournalFilter.h"
#include "core/journal/JournalIndex.h"
#include "core/journal/JournalLabels.h"
#include "core/journal/JournalStats.h"
#include "core/util/TextLimits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace core;

namespace {

// One laid position for readingBytes: a card number and whether it lies reversed. `reversed`
// defaults to upright, so `{16}` means card 16 upright.
struct Laid {
    int card;
    bool reversed = false;
};

// A sound reading file with the cards of a full deck in play and `laid` in its positions.
QByteArray readingBytes(const QString& spread, const QString& deck, const QList<Laid>& laid,
                        const QString& comment = {}, int cardsInPlay = 78) {
    // The head is four lines in this order: the number of positions (taken from `laid`), the
    // spread, the deck, and the count of cards in play followed by fixed fields. The damaged-file
    // rows below count their line numbers from here.
    QStringList lines{QString::number(laid.size()), spread, deck,
                      QString::number(cardsInPlay) + QStringLiteral(",0,1,0,0")};
    // One row line per card in play. With exactly 23 cards in play, the last row line names card
    // 78 instead of 22, and arcanaOf gives card 78 no arcana.
    for (int c = 0; c < cardsInPlay; ++c)
        lines << QStringLiteral("%1,0,0").arg(c == 22 && cardsInPlay == 23 ? 78 : c);
    for (const Laid& l : laid)
        lines << QStringLiteral("%1,%2").arg(l.card).arg(l.reversed ? 1 : 0);
    if (!comment.isEmpty()) lines << comment;
    // The UTF-8 byte order mark, then CRLF between lines and after the last one. So a comment
    // "first\r\nsecond" is read back as "first\r\nsecond\r\n".
    return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// The modification time set here is what the scan reports as savedAt and sorts by, newest first.
void setTime(const QString& path, const QDateTime& when) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// What the numbered pack says for a text.
QString t(Text id) {
    // Follows the numbered pack that testsupport writes: text id n reads "T" followed by n, which
    // the CSV heading check relies on.
    return QStringLiteral("T%1").arg(int(id));
}

// Noon unless another hour is given. d.reading uses 23:00 to sit at the very end of its day.
QDateTime day(int y, int m, int d, int h = 12) {
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The Saved folder under the temporary directory; init removes it and makes it again before
    // each test.
    QString saved;

    // Writes the bytes at Saved/name and stamps the file time, then returns the full path. The
    // names with sub-folders used below rely on writeFile making those folders.
    QString put(const QString& name, const QByteArray& bytes, const QDateTime& when) {
        const QString path = saved + u'/' + name;
        testsupport::writeFile(path, bytes);
        setTime(path, when);
        return path;
    }

    // English labels built from the numbered texts. They give the card titles seen in the word
    // filter and the CSV, such as "L18".
    JournalLabels labels() const {
        return JournalLabels(ProgramFolders(dir.path()), QStringLiteral("English"),
                             InterfaceTexts(testsupport::numberedTexts()));
    }

    // Six readings over three months: the fixture of the filter and statistics tests.
    QList<JournalEntry> sixReadings() {
        // a and b are both Three spreads in Velloran in January with card 16, reversed in a and
        // upright in b.
        put("a.reading",
            readingBytes("Three", "Velloran", {{0}, {16, true}, {22}}, "Work: a new post"),
            day(2024, 1, 5));
        put("b.reading", readingBytes("Three", "Velloran", {{16}, {36}, {50, true}}, "Love?"),
            day(2024, 1, 20));
        // c is a four-card Celtic spread in Quillmere with an accented comment and card 16
        // reversed.
        put("c.reading", readingBytes("Celtic", "Quillmere", {{16, true}, {64}, {1}, {2}}, "Épées"),
            day(2024, 2, 3));
        // d gives its spread in lower case. It is the newest reading, at 23:00 on 31 March, and
        // holds card 77 and card 36 reversed.
        put("d.reading", readingBytes("three", "Velloran", {{77}, {21}, {36, true}}),
            day(2024, 3, 31, 23));
        // e lies in a sub-folder, and its comment has "work" and "money" on different lines.
        put("sub/e.reading", readingBytes("Celtic", "Velloran", {{5}, {6}}, "work\r\nand money"),
            day(2024, 3, 1));
        // Not a reading, but it still has a file date. So it shows when no filter is set, by file
        // name and in date ranges, yet never in the statistics.
        put("broken.reading", "not a reading", day(2024, 2, 10));
        // Scanned without a cache, newest first: d, e, broken, c, b, a.
        return scanJournal({saved}, {}).entries;
    }

private slots:
    // The temporary directory lives for the whole run, so Saved is rebuilt for each test and one
    // test's files never reach the next.
    void init() {
        QVERIFY(dir.isValid());
        saved = dir.filePath("Saved");
        QDir(saved).removeRecursively();
        QDir().mkpath(saved);
        testsupport::writeNumberedEnglishPack(dir.path());
    }

    // Every reading file in the folders and their sub-folders, newest first, with what the file
    // says; other files are not readings.
    void listsEveryReadingNewestFirst() {
        put("old.reading",
            readingBytes("Three", "Velloran", {{1}, {2, true}, {3}}, "first\r\nsecond"),
            day(2023, 5, 1));
        // Found two folders deep with its extension in capitals. note.txt is not a reading and is
        // skipped, though it is the newest file.
        put("deep/er/new.READING", readingBytes("Three", "Quillmere", {{4}}), day(2024, 5, 1));
        put("note.txt", "hello", day(2024, 6, 1));
        const JournalScan scan = scanJournal({saved}, {});
        QCOMPARE(scan.entries.size(), 2);
        // With an empty cache, both reading files are read from disk.
        QCOMPARE(scan.readAnew, 2);
        const JournalEntry& newest = scan.entries[0];
        QVERIFY(newest.path.endsWith("deep/er/new.READING"));
        QCOMPARE(newest.deck, "Quillmere");
        const JournalEntry& old = scan.entries[1];
        QVERIFY(old.readable());
        QCOMPARE(old.spread, "Three");
        QCOMPARE(old.positions, (QList<ReadingCard>{{1, false}, {2, true}, {3, false}}));
        // The comment keeps its line break and the file's closing CRLF.
        QCOMPARE(old.comment, "first\r\nsecond\r\n");
        QCOMPARE(old.commentHeadline(), "first");
        QCOMPARE(old.savedAt(), day(2023, 5, 1));
    }

    // A damaged file gets a row with its reason; the file itself is never changed.
    void damagedFilesAreMarked_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("line");
        using K = Failure::Kind;
        const QByteArray good = readingBytes("Three", "Velloran", {{5}, {17, true}, {40}});
        QTest::newRow("empty") << QByteArray() << int(K::EndsEarly) << 0;
        // Cut just before the first card row line, so the head is whole but nothing follows it.
        QTest::newRow("only the head")
            << good.left(good.indexOf("0,0,0")) << int(K::EndsEarly) << 0;
        QTest::newRow("too few position lines")
            << good.left(good.lastIndexOf("40,0")) << int(K::EndsEarly) << 0;
        // The fourth line of the head is the one with the count of cards in play.
        QTest::newRow("C not a number")
            << QByteArray(good).replace("78,0,1", "x8,0,1") << int(K::Damaged) << 4;
        QTest::newRow("card past the deck")
            << QByteArray(good).replace("17,1\r\n", "79,1\r\n") << int(K::Damaged) << 84;
        // The spread name is the second line.
        QTest::newRow("spread name with a separator")
            << QByteArray(good).replace("Three", "../Three") << int(K::Damaged) << 2;
        // One byte past the limit, made only of newlines.
        QTest::newRow("far too large")
            << QByteArray(TextLimit::ReadingFile + 1, '\n') << int(K::TooLarge) << 0;
    }
    void damagedFilesAreMarked() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(int, line);
        const QString path = put("bad.reading", bytes, day(2024, 1, 1));
        const JournalScan scan = scanJournal({saved}, {});
        QCOMPARE(scan.entries.size(), 1);
        const JournalEntry& e = scan.entries[0];
        QVERIFY(!e.readable());
        QCOMPARE(int(e.failure->kind), kind);
        QCOMPARE(e.failure->line, line);
        // The reason survives the cache.
        QCOMPARE(journalCacheFromBytes(journalCacheBytes(scan.entries))->value(e.path), e);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The scan only reads: the bytes on disk are still the bytes written.
        QCOMPARE(f.readAll(), bytes);
    }

    // The cache keeps what was read; a second look reads only new and changed files, and a
    // removed file leaves the index.
    void secondLookReadsOnlyWhatChanged() {
        const QString a =
            put("a.reading", readingBytes("Three", "Velloran", {{1}}), day(2024, 1, 1));
        put("b.reading", readingBytes("Three", "Velloran", {{2}}), day(2024, 1, 2));
        const QString c =
            put("c.reading", readingBytes("Three", "Velloran", {{3}}), day(2024, 1, 3));
        const QString cacheFile = dir.filePath("cache/journal.idx");
        // No cache file exists yet, so loadJournalCache gives nothing cached and all three files
        // are read.
        JournalScan first = scanJournal({saved}, loadJournalCache(cacheFile));
        QCOMPARE(first.readAnew, 3);
        QVERIFY(saveJournalCache(cacheFile, first.entries));

        JournalScan again = scanJournal({saved}, loadJournalCache(cacheFile));
        // Sizes and times are unchanged, so nothing is read again and `changed` stays false.
        QCOMPARE(again.readAnew, 0);
        QVERIFY(!again.changed);
        QCOMPARE(again.entries, first.entries);

        // a is rewritten with two positions and a time an hour later. With c removed and d added,
        // only a and d are read (2), and the list holds a, b and d.
        put("a.reading", readingBytes("Three", "Velloran", {{10}, {11}}), day(2024, 1, 1, 13));
        QFile::remove(c);
        put("d.reading", readingBytes("Three", "Velloran", {{4}}), day(2024, 1, 4));
        JournalScan third = scanJournal({saved}, loadJournalCache(cacheFile));
        QCOMPARE(third.readAnew, 2);
        QVERIFY(third.changed);
        QCOMPARE(third.entries.size(), 3);
        // The cached one-card version of a must not survive.
        for (const JournalEntry& e : third.entries)
            if (e.path == a) QCOMPARE(e.positions.size(), 2);
    }

    // A cache that is damaged, cut short or of another kind only costs a fresh reading.
    void damagedCacheIsIgnored_data() {
        QTest::addColumn<int>("cut");
        // The three cases are seven bytes short, one byte short, and (for -1) the first byte
        // overwritten with 'X'.
        QTest::newRow("cut short") << 7;
        QTest::newRow("one byte less") << 1;
        QTest::newRow("other magic") << -1;
    }
    void damagedCacheIsIgnored() {
        QFETCH(int, cut);
        put("a.reading", readingBytes("Three", "Velloran", {{1}}, "a comment"), day(2024, 1, 1));
        QByteArray bytes = journalCacheBytes(scanJournal({saved}, {}).entries);
        // The unspoiled bytes read back, so each failure below comes from its own damage alone.
        QVERIFY(journalCacheFromBytes(bytes).has_value());
        if (cut > 0)
            bytes.chop(cut);
        else
            bytes[0] = 'X';
        QVERIFY(!journalCacheFromBytes(bytes).has_value());
        const QString file = dir.filePath("cache/bad.idx");
        testsupport::writeFile(file, bytes);
        // A bad cache file loads as an empty cache rather than an error, and the scan then reads
        // the one reading anew.
        QVERIFY(loadJournalCache(file).isEmpty());
        QCOMPARE(scanJournal({saved}, loadJournalCache(file)).readAnew, 1);
    }

    // Each part of the filter, alone and together, over the six readings.
    void filters_data() {
        QTest::addColumn<JournalFilter>("filter");
        QTest::addColumn<QStringList>("shown");
        // Builders for the two parts most rows use; every other filter field keeps its default.
        auto words = [](const QString& w) {
            JournalFilter f;
            f.words = w;
            return f;
        };
        auto card = [](int c, bool reversedOnly = false) {
            JournalFilter f;
            f.card = c;
            f.reversedOnly = reversedOnly;
            return f;
        };
        QTest::newRow("nothing set")
            << JournalFilter() << QStringList{"d", "e", "broken", "c", "b", "a"};
        QTest::newRow("a word of a comment, any case") << words("WORK") << QStringList{"e", "a"};
        // Every word must be found: e holds both, while a has only "work".
        QTest::newRow("two words must both be found") << words("work money") << QStringList{"e"};
        QTest::newRow("accents left aside") << words("epees") << QStringList{"c"};
        // Matched against card titles from the labels. Card 16's title is found in a, b and c.
        QTest::newRow("a card's title") << words("L18") << QStringList{"c", "b", "a"};
        QTest::newRow("the deck") << words("quillmere") << QStringList{"c"};
        QTest::newRow("the file's name") << words("broken") << QStringList{"broken"};
        QTest::newRow("no match") << words("nowhere") << QStringList{};
        QTest::newRow("a card") << card(16) << QStringList{"c", "b", "a"};
        // Only readings where card 16 lies reversed: a and c, not b.
        QTest::newRow("a card reversed only") << card(16, true) << QStringList{"c", "a"};
        QTest::newRow("the last card") << card(77) << QStringList{"d"};
        JournalFilter spread;
        spread.spread = "THREE";
        // Matches the "Three" of a and b and the "three" of d.
        QTest::newRow("a spread, letter case aside") << spread << QStringList{"d", "b", "a"};
        JournalFilter deck;
        deck.deck = "Velloran";
        // Velloran is the deck of a, b, d and e; c is Quillmere.
        QTest::newRow("a deck") << deck << QStringList{"d", "e", "b", "a"};
        JournalFilter dates;
        dates.from = QDate(2024, 1, 20);
        dates.to = QDate(2024, 3, 1);
        // Both bounds count: b on 20 January and e on 1 March are in.
        QTest::newRow("a date range, both days in it")
            << dates << QStringList{"e", "broken", "c", "b"};
        JournalFilter from;
        from.from = QDate(2024, 3, 31);
        // d, at 23:00, still falls on 31 March.
        QTest::newRow("from a day on") << from << QStringList{"d"};
        JournalFilter together = card(36);
        together.spread = "Three";
        together.words = "love";
        // Card 36 is in b and d, spread Three in a, b and d, and "love" only in b's comment.
        QTest::newRow("together") << together << QStringList{"b"};
    }
    void filters() {
        QFETCH(JournalFilter, filter);
        QFETCH(QStringList, shown);
        const JournalSearch search(sixReadings(), labels());
        QStringList names;
        // filter returns indices into search.entries(), in the order the rows are shown.
        for (int i : search.filter(filter))
            names << QFileInfo(search.entries()[i].path).completeBaseName();
        QCOMPARE(names, shown);
    }

    // Typing on searches only among the readings shown: the same as searching them all.
    void typingOnNarrows() {
        const JournalSearch search(sixReadings(), labels());
        JournalFilter before;
        QList<int> shown = search.filter(before);
        for (const QString typed : {"w", "wo", "wor", "work", "work ", "work m", "work mo"}) {
            JournalFilter now = before;
            now.words = typed;
            // Adding letters to non-empty words narrows. From empty words it does not, so the
            // first "w" searches everything.
            const bool narrower = narrows(now, before);
            QCOMPARE(narrower, !before.words.isEmpty());
            // When narrowing, the last results are passed in so the search looks only among them.
            // The next check shows this gives the same rows as a full search.
            shown = narrower ? search.filter(now, &shown) : search.filter(now);
            QCOMPARE(shown, search.filter(now));
            before = now;
        }
        // Only e has both "work" and a word starting with "mo".
        QCOMPARE(shown.size(), 1);
        JournalFilter other = before;
        other.card = 16;
        // A new card, or words cut back, can bring back rows that were left out, so neither counts
        // as narrowing.
        QVERIFY(!narrows(other, before));
        other = before;
        other.words = "work";
        QVERIFY(!narrows(other, before));
    }

    // The counts behind the charts, over the readings the filter lets through.
    void statistics() {
        const QList<JournalEntry> entries = sixReadings();
        QList<int> all;
        for (int i = 0; i < entries.size(); ++i)
            all << i;
        const JournalStats stats = journalStats(entries, all);
        // The broken file is counted nowhere. The 3+3+4+3+2 positions give 15 cards.
        QCOMPARE(stats.readings, 5);
        QCOMPARE(stats.cardsLaid, 15);
        // The Tower (16) three times, twice reversed; then 36 twice; then the rest once each by
        // number.
        QCOMPARE(stats.cards[0], (JournalStats::CardCount{16, 3, 2}));
        QCOMPARE(stats.cards[1], (JournalStats::CardCount{36, 2, 1}));
        QCOMPARE(stats.cards[2].card, 0);
        // Twelve distinct cards: 0, 1, 2, 5, 6, 16, 21, 22, 36, 50, 64 and 77.
        QCOMPARE(stats.cards.size(), 12);
        QCOMPARE(stats.months.size(), 3);
        using M = JournalStats::Month;
        // Counts are major, wands, cups, swords, pentacles. In January, 0, 16 and 16 are major, 22
        // is wands, 36 cups and 50 swords.
        QCOMPARE(stats.months[0], (M{QDate(2024, 1, 1), {3, 1, 1, 1, 0}}));
        // February is c alone: 16, 1 and 2 major and 64 pentacles. The broken file's February date
        // adds nothing.
        QCOMPARE(stats.months[1], (M{QDate(2024, 2, 1), {3, 0, 0, 0, 1}}));
        // March: d gives 21 major, 36 cups and 77 pentacles, and e adds 5 and 6 to major.
        QCOMPARE(stats.months[2], (M{QDate(2024, 3, 1), {3, 0, 1, 0, 1}}));
        using S = JournalStats::SpreadCount;
        // A spread counts under the name its newest reading gives, letter case aside.
        QCOMPARE(stats.spreads, (QList<S>{{"three", 3}, {"Celtic", 2}}));

        // Index 0 is d alone: one reading in one month.
        const JournalStats some = journalStats(entries, {0});
        QCOMPARE(some.readings, 1);
        QCOMPARE(some.months.size(), 1);
        // No indices give no cards.
        QVERIFY(journalStats(entries, {}).cards.isEmpty());
    }

    void searchForm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("form");
        // Lower case, with accents removed.
        QTest::newRow("case and accents") << QString("Épées") << QString("epees");
        // ё folds to е, while й in the next row is kept.
        QTest::newRow("ё is е") << QString("Ёжик") << QString("ежик");
        QTest::newRow("й stays") << QString("Чайка Й") << QString("чайка й");
        // The typographic apostrophe becomes the plain one.
        QTest::newRow("apostrophes") << QString("Sept d’Épées") << QString("sept d'epees");
    }
    void searchForm() {
        QFETCH(QString, typed);
        QFETCH(QString, form);
        QCOMPARE(core::searchForm(typed), form);
    }

    void arcana_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("arcana");
        // The rows test the borders: 0 and 21 are major, 22 and 35 wands, 36 cups, 50 swords and
        // 77 pentacles. Card 78 gets no arcana.
        QTest::newRow("the Fool") << 0 << int(Arcana::Major);
        QTest::newRow("the World") << 21 << int(Arcana::Major);
        QTest::newRow("first of the first suit") << 22 << int(Arcana::Wands);
        QTest::newRow("last of the first suit") << 35 << int(Arcana::Wands);
        QTest::newRow("first of the second suit") << 36 << int(Arcana::Cups);
        QTest::newRow("third suit") << 50 << int(Arcana::Swords);
        QTest::newRow("last card") << 77 << int(Arcana::Pentacles);
        QTest::newRow("the extra card") << 78 << -1;
    }
    void arcana() {
        QFETCH(int, card);
        QFETCH(int, arcana);
        const auto found = arcanaOf(card);
        // An empty result is compared as -1.
        QCOMPARE(found ? int(*found) : -1, arcana);
    }

    // One reading a line, fields quoted where a spreadsheet needs it, a comment's line breaks
    // kept inside its line.
    void csv() {
        put("x.reading",
            readingBytes("Three", "Velloran", {{16, true}, {1}}, "He said \"yes\", then\r\nno"),
            day(2024, 2, 3, 9));
        // y is not a reading. x, at 9:00 on 3 February, is newer, so it is entry 0.
        put("y.reading", "broken", day(2024, 1, 1));
        const QList<JournalEntry> entries = scanJournal({saved}, {}).entries;
        // The heading plus one line per index given.
        const QStringList lines = journalCsvLines(entries, {0, 1}, labels());
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringList({t(Text::JournalDateColumn), t(Text::JournalSpreadColumn),
                                        t(Text::JournalDeckColumn), t(Text::JournalCardsColumn),
                                        t(Text::JournalCardsLaidColumn),
                                        t(Text::JournalCommentColumn), t(Text::JournalFileColumn)})
                               .join(u','));
        const QString file = QDir::toNativeSeparators(entries[0].path);
        // The line holds the date and time to the minute, spread, deck and position count. Then
        // come the cards laid joined by "; " with the reversed one marked, the comment quoted with
        // its inner quotes doubled and its CRLF written as " / ", and the native path.
        QCOMPARE(lines[1], "2024-02-03 09:00,Three,Velloran,2,L18 (T78); L1,"
                           "\"He said \"\"yes\"\", then / no\"," +
                               file);
        // An unreadable file leaves the spread, deck and card columns empty. The comment column
        // holds the unreadable text and the reason.
        QVERIFY(lines[2].startsWith("2024-01-01 12:00,,,,," + t(Text::JournalUnreadable) + u' ' +
                                    t(Text::FileEndsEarly) + u','));
        QCOMPARE(csvField("plain"), "plain");
        // A bare newline is enough to need quotes.
        QCOMPARE(csvField("a\nb"), "\"a\nb\"");
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
