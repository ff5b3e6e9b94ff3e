/*
 * These tests cover how the program finds and prepares card files: a card's hit rectangle, the
 * extra card, and where pictures and meaning texts are found among the user, shipped, deck and
 * language-pack folders. They also check the size limits on text files, the half-turn of reversed
 * pictures and the picture cache's reuse, eviction and memory of failed decodes. Each test builds
 * its own files in a QTemporaryDir, so no state carries from one test to the next.
 */
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/deck/CardFiles.h"
#include "core/deck/PictureCache.h"
#include "core/util/TextFiles.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;
using testsupport::writeFile;

class TestCards : public QObject {
    Q_OBJECT

private slots:
    void hitEdges() {
        TCard c;
        c.x = 100;
        c.y = 50;
        // With the card at (100, 50), hits run from x 100 to 157 and y 50 to 147 inclusive, so the
        // card covers 58 by 98 pixels.
        QVERIFY(c.hit(100, 50));
        QVERIFY(c.hit(157, 147));
        QVERIFY(!c.hit(158, 100));
        QVERIFY(!c.hit(120, 148));
        QVERIFY(!c.hit(99, 60));
        // A card at TCard::OffTable is not painted and never hit.
        c.x = c.y = TCard::OffTable;
        QVERIFY(!c.isPainted());
        QVERIFY(!c.hit(10, 10));
    }

    void cardsInPlayWithExtraCard() {
        QTemporaryDir dir;
        const ProgramFolders tarot(dir.path());
        QCOMPARE(extraCardCount(tarot, QStringLiteral("D")), 0);
        writeFile(dir.path() + "/Pics/D/78.jpg", testsupport::jpegBytes());
        QCOMPARE(extraCardCount(tarot, QStringLiteral("D")), 1);
        // An extra card adds one to either count: 78 + 1 = 79 with false, 22 + 1 = 23 with true.
        QCOMPARE(cardsInPlay(false, 1), 79);
        QCOMPARE(cardsInPlay(true, 1), 23);
        QCOMPARE(cardsInPlay(false, 0), 78);
        QCOMPARE(cardsInPlay(true, 0), 22);
        // A deck name that is not a plain folder name reaches no file.
        QCOMPARE(extraCardCount(ProgramFolders(dir.path() + "/Pics"), QStringLiteral("../Pics/D")),
                 0);
    }

    // A deck's pictures may be PNG files: the same lookup finds them for every reader.
    void pngPictures() {
        QTemporaryDir shipped, user, scratch;
        const ProgramFolders installed(shipped.path(), user.path(), scratch.path());
        QImage red(20, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(QDir().mkpath(shipped.path() + "/Pics/D") &&
                QDir().mkpath(user.path() + "/Pics/D"));
        red.save(shipped.path() + "/Pics/D/0.png");
        writeFile(shipped.path() + "/Pics/D/1.jpg", testsupport::jpegBytes());
        red.save(shipped.path() + "/Pics/D/1.png");
        red.save(user.path() + "/Pics/D/1.png");
        writeFile(shipped.path() + "/Pics/D/3.jpg", testsupport::jpegBytes());
        red.save(shipped.path() + "/Pics/D/3.png");

        QCOMPARE(installed.cardPicture("D", 0), shipped.path() + "/Pics/D/0.png");
        // User files come before shipped ones, and within one folder .jpg comes before .png. When
        // nothing exists, the shipped .jpg path is returned anyway.
        QCOMPARE(installed.cardPicture("D", 1), user.path() + "/Pics/D/1.png"); // the user's first
        QCOMPARE(installed.cardPicture("D", 3), shipped.path() + "/Pics/D/3.jpg"); // JPEG first
        QCOMPARE(installed.cardPicture("D", 2), shipped.path() + "/Pics/D/2.jpg"); // none
        QCOMPARE(extraCardCount(installed, "D"), 0);
        // The extra card is counted from the user folder too, and as a PNG.
        red.save(user.path() + "/Pics/D/78.png");
        QCOMPARE(extraCardCount(installed, "D"), 1);

        PictureCache cache;
        // The 20 by 30 picture is scaled to 10 by 15. Being a single colour, it stays red with the
        // third argument set.
        const QImage shown = cache.picture(installed.cardPicture("D", 0), QSize(10, 15), true);
        QCOMPARE(shown.size(), QSize(10, 15));
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
    }

    // Which file the lookup takes, for every arrangement that matters.
    void meaningLookup_data() {
        // Each string is split on '=', and a string ending in '=' writes an empty file.
        QTest::addColumn<QStringList>("files"); // "path=content"
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("deck first")
            << QStringList{"Pics/D/5.txt=deck", "Langs/German/Texts/5.txt=pack",
                           "Langs/English/Texts/5.txt=en"}
            << false << "deck\r\n";
        // Lookup order is deck text, then language pack, then English. An empty deck text is
        // passed over, but an empty pack text ends the search with nothing, as the last row shows.
        QTest::newRow("empty deck text counts as missing")
            << QStringList{"Pics/D/5.txt=", "Langs/German/Texts/5.txt=pack"} << false << "pack\r\n";
        QTest::newRow("english when pack lacks it")
            << QStringList{"Langs/English/Texts/5.txt=en"} << false << "en\r\n";
        // A reversed lookup looks only for the "5r.txt" name.
        QTest::newRow("reversed never falls back to straight")
            << QStringList{"Langs/German/Texts/5.txt=pack", "Pics/D/5.txt=deck"} << true << "";
        QTest::newRow("reversed file")
            << QStringList{"Langs/English/Texts/5r.txt=rev"} << true << "rev\r\n";
        QTest::newRow("nothing anywhere") << QStringList{} << false << "";
        QTest::newRow("empty pack text does not fall back to english")
            << QStringList{"Langs/German/Texts/5.txt=", "Langs/English/Texts/5.txt=en"} << false
            << "";
    }
    void meaningLookup() {
        QFETCH(QStringList, files);
        QFETCH(bool, reversed);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& f : files) {
            const auto parts = f.split(u'=');
            writeFile(dir.path() + u'/' + parts[0], parts[1].toUtf8());
        }
        QCOMPARE(LoadMeaningText(ProgramFolders(dir.path()), QStringLiteral("D"),
                                 QStringLiteral("German"), 5, reversed),
                 expected);
    }

    void meaningFileLines() {
        QTemporaryDir dir;
        const QString p = dir.filePath("m.txt");
        // The UTF-8 BOM is dropped. CR, LF and CRLF each end a line, blank lines stay, and every
        // line, the last included, ends in CRLF. A missing file gives an empty string.
        writeFile(p, "\xEF\xBB\xBFone");
        QCOMPARE(readMeaningFile(p), QStringLiteral("one\r\n"));
        writeFile(p, "a\rb\nc\r\n\r\nd");
        QCOMPARE(readMeaningFile(p), QStringLiteral("a\r\nb\r\nc\r\n\r\nd\r\n"));
        QCOMPARE(readMeaningFile(dir.filePath("missing.txt")), QString());
    }

    // A text file is read only up to the limit of its kind: one beyond it is refused by its size
    // before reading, and a file that reports no size is not read past the limit.
    void textFilesReadWithinTheirLimit() {
        QTemporaryDir dir;
        const QString p = dir.filePath("t.txt");
        writeFile(p, "12345\r\n");
        // "12345\r\n" is seven bytes: a limit of 7 reads it, a limit of 6 refuses it.
        // readTextLines drops the line ends.
        QCOMPARE(readFileBytes(p, 7).value_or({}), QByteArray("12345\r\n"));
        QCOMPARE(readTextLines(p, 7).value_or({}), QStringList{"12345"});
        QVERIFY(!readTextLines(p, 6));
        QVERIFY(isFileWithin(p, 7) && !isFileWithin(p, 6) && !isFileWithin(dir.path(), 7));
        // A file that cannot be read says why.
        const auto kindOf = [](const QString& path, qint64 limit) {
            const auto read = readFileBytes(path, limit);
            return read ? -1 : int(read.failure().kind);
        };
        QCOMPARE(kindOf(p, 6), int(Failure::Kind::TooLarge));
        QCOMPARE(kindOf(dir.filePath("missing.txt"), 7), int(Failure::Kind::Missing));
        QCOMPARE(kindOf(dir.path(), 7), int(Failure::Kind::NotAFile));
        QCOMPARE(readFileBytes(p, 6).failure().path, p);
        // /dev/zero reports no size and never ends; it is refused as NotAFile and not read up to
        // the limit.
        if (QFileInfo::exists("/dev/zero"))
            QCOMPARE(kindOf("/dev/zero", 1000), int(Failure::Kind::NotAFile));
    }

    // A deck text hundreds of megabytes long is damage: the pack's text is shown instead.
    void oversizedMeaningTextCountsAsDamaged() {
        QTemporaryDir dir;
        // A sparse file reports 300,000,000 bytes without using that much disk, so the size check
        // alone must reject it.
        QVERIFY(testsupport::writeSparseFile(dir.filePath("Pics/D/5.txt"), 300'000'000, "deck"));
        writeFile(dir.filePath("Langs/German/Texts/5.txt"), "pack");
        QCOMPARE(LoadMeaningText(ProgramFolders(dir.path()), QStringLiteral("D"),
                                 QStringLiteral("German"), 5, false),
                 QStringLiteral("pack\r\n"));
    }

    // The turn is by half a turn, not a mirror: the top-left pixel ends bottom-right.
    void reversedRendering() {
        QImage img(3, 2, QImage::Format_RGB888);
        img.fill(Qt::black);
        img.setPixelColor(0, 0, Qt::red);
        img.setPixelColor(2, 0, Qt::green);
        const QImage r = reversedImage(img);
        QCOMPARE(r.size(), img.size());
        // A half-turn maps (x, y) to (2 − x, 1 − y): red moves from (0, 0) to (2, 1) and green
        // from (2, 0) to (0, 1). A mirror would leave both in row 0.
        QCOMPARE(r.pixelColor(2, 1), QColor(Qt::red));
        QCOMPARE(r.pixelColor(0, 1), QColor(Qt::green));
        QCOMPARE(r.pixelColor(0, 0), QColor(Qt::black));
    }

    void cacheDecodesOnceAndSeesChanges() {
        QTemporaryDir dir;
        const QString p = dir.filePath("1.jpg");
        writeFile(p, testsupport::jpegBytes(80, 120));
        // The cache holds at most four pictures. The same path and size return the same image
        // (equal cacheKey), while the flagged variant is a second entry.
        PictureCache cache(4);
        const QImage a = cache.picture(p, QSize(20, 30));
        QCOMPARE(a.size(), QSize(20, 30));
        const QImage b = cache.picture(p, QSize(20, 30));
        QCOMPARE(a.cacheKey(), b.cacheKey());
        const QImage r = cache.picture(p, QSize(20, 30), true);
        QVERIFY(r.cacheKey() != a.cacheKey());
        QCOMPARE(cache.count(), 2);
        QVERIFY(cache.picture(dir.filePath("none.jpg"), QSize(20, 30)).isNull());
        // Six more sizes, 10x10 to 15x10, would push the count past four; it stays at 4, so older
        // entries make way.
        for (int i = 0; i < 6; ++i)
            cache.picture(p, QSize(10 + i, 10));
        QCOMPARE(cache.count(), 4);
    }

    // A file that cannot be decoded is not decoded again on every repaint, only when it changes.
    void cacheRemembersFailuresUntilTheFileChanges() {
        QTemporaryDir dir;
        const QString p = dir.filePath("2.jpg");
        const QByteArray good = testsupport::jpegBytes(80, 120);
        // Half a JPEG cannot be decoded; its modification time becomes the one the cache
        // remembers.
        writeFile(p, good.left(good.size() / 2));
        const QDateTime damaged = QFileInfo(p).lastModified();
        PictureCache cache;
        QVERIFY(cache.picture(p, QSize(20, 30)).isNull());

        writeFile(p, good); // the same time as the damaged file: the cache cannot tell them apart
        QFile file(p);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(damaged, QFileDevice::FileModificationTime));
        file.close();
        // Same path, size and time as the failure, so the remembered failure is returned without
        // decoding the now-valid file.
        QVERIFY(cache.picture(p, QSize(20, 30)).isNull());
        QVERIFY(!cache.picture(p, QSize(40, 60)).isNull()); // another size is another entry

        QVERIFY(file.open(QIODevice::ReadWrite));
        // A time five seconds later makes the entry stale, and the file is decoded afresh at the
        // requested size.
        QVERIFY(file.setFileTime(damaged.addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(cache.picture(p, QSize(20, 30)).size(), QSize(20, 30));
    }
};

QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
