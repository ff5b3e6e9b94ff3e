/*
 * Tests the report output: the spread view's layout, the pictures written to Temp, the HTML page
 * and its markup filter, the export to an office writer, and the PDF. Most tests lay a program
 * folder in a temporary directory with layProgramFolder, build a ReportRequest with reading() and
 * pass it to one output function. They then inspect the files that function left in Temp or Saved,
 * or the calls a FakeOffice recorded in order. The failure tests put a plain file where the Temp
 * or Saved folder should be, so that every write into it fails.
 */
#include "FakeOffice.h"
#include "ReportFixture.h"
#include "core/output/HtmlReport.h"
#include "core/output/MeaningMarkup.h"
#include "core/output/PdfReport.h"
#include "core/output/ReportImages.h"
#include "core/output/ReportText.h"
#include "core/output/WriterExport.h"
#include "platform/JpegTransform.h"

#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace core;
using namespace reportfixture;

namespace {

// Makes Temp a plain file, so nothing can be written into it.
void blockTemp(const QString& dir) {
    // The folder is removed first so that writeFile can create a plain file under the same name; a
    // file already standing in the way would stay there.
    QDir(dir + "/Temp").removeRecursively();
    testsupport::writeFile(dir + "/Temp", "not a folder");
}

QColor colourAt(const QImage& image, QPoint at) {
    return image.pixelColor(at);
}

// Each colour channel may differ by up to 59, which leaves room for JPEG compression to shift a
// sampled colour slightly.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 &&
           std::abs(a.blue() - b.blue()) < 60;
}

} // namespace

// Each slot builds its own QTemporaryDir, so no test sees files left behind by another.
class TestReports : public QObject {
    Q_OBJECT

private slots:
    void spreadViewSize_data() {
        QTest::addColumn<int>("positions");
        QTest::addColumn<bool>("schematic");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("first");
        // One position of 87 x 148: spanX 127, spanY 228; the height limit W0 + 50 applies.
        QTest::newRow("single, schematic")
            << 1 << true << QSize(295, 530) << QRect(46, 46, 202, 343);
        // For the same position count the pictures view and its first card's rectangle are larger
        // than the schematic ones.
        QTest::newRow("single, pictures")
            << 1 << false << QSize(362, 650) << QRect(57, 57, 247, 421);
        // Five positions in a row: spanX 527, the full width and a low view.
        QTest::newRow("wide, schematic") << 5 << true << QSize(480, 207) << QRect(18, 18, 79, 134);
        QTest::newRow("wide, pictures") << 5 << false << QSize(600, 259) << QRect(22, 22, 99, 168);
    }
    // The cards dealt are simply 0 to positions - 1. The label of the first card sits one pixel
    // inside its rectangle in the schematic view, and three pixels above and to the left of it
    // when pictures are shown.
    void spreadViewSize() {
        QFETCH(int, positions);
        QFETCH(bool, schematic);
        QFETCH(QSize, size);
        QFETCH(QRect, first);
        QTemporaryDir dir;
        QList<int> cards;
        for (int i = 0; i < positions; ++i)
            cards << i;
        const ReportRequest r = reading(dir.path(), cards);
        const PrintViewLayout v = printViewLayout(r.spp, r.cardSize, r.markerTop, schematic);
        QCOMPARE(v.size, size);
        QCOMPARE(v.cards.value(0), first);
        QCOMPARE(v.labelAt.value(0),
                 schematic ? first.topLeft() + QPoint(1, 1) : first.topLeft() - QPoint(3, 3));
    }

    // Significators come first: a single one is labelled S, several are labelled S1, S2 and so on.
    // The ordinary positions after them are numbered from 1, so with three significators out of
    // four positions the last one is labelled 1.
    void labels_data() {
        QTest::addColumn<int>("signs");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("none") << 0 << QStringList{"1", "2", "3", "4"};
        QTest::newRow("one significator") << 1 << QStringList{"S", "1", "2", "3"};
        QTest::newRow("three significators") << 3 << QStringList{"S1", "S2", "S3", "1"};
    }
    void labels() {
        QFETCH(int, signs);
        QFETCH(QStringList, labels);
        QTemporaryDir dir;
        const ReportRequest r = reading(dir.path(), {0, 1, 2, 3}, {}, signs);
        QCOMPARE(printViewLayout(r.spp, r.cardSize, r.markerTop, true).labels, labels);
    }

    // Each card's picture at its own size: the deck's own JPEG file when the card lies upright,
    // turned and written as JPEG at the source's quality when reversed. The spread view, a PNG
    // file, shows the small pictures the same way, and leaves out a card whose picture is missing.
    void pictures() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3, 5});
        // Only cards 3 and 5 have pictures in the deck folder, so card 9's slot has none; card 5
        // is the reversed one.
        ReportRequest r = reading(dir.path(), {3, 5, 9}, {false, true, false});
        QVERIFY(MakePrintImages(r));
        const QString temp = dir.path() + "/Temp/";

        // The upright card's file is the deck's own file copied byte for byte, not a re-encoded
        // picture.
        QFile source(dir.path() + "/Pics/Deck/3.jpg");
        QFile copy(temp + "0.jpg");
        QVERIFY(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), source.readAll());
        QCOMPARE(QImageReader(temp + "1.jpg").format(), QByteArray("jpeg"));
        const QImage straight(temp + "0.jpg");
        const QImage turned(temp + "1.jpg");
        QCOMPARE(straight.size(), QSize(CardWidth, CardHeight));
        QCOMPARE(turned.size(), QSize(CardWidth, CardHeight));
        QVERIFY(near(colourAt(straight, {5, 5}), Qt::red));
        QVERIFY(near(colourAt(turned, {5, 5}), Qt::yellow));
        // Card 9 has no picture, so slot 2 gets no file, and no BMP intermediate is left in Temp.
        QVERIFY(!QFileInfo::exists(temp + "2.jpg"));
        QVERIFY(QDir(temp).entryList({"*.bmp"}).isEmpty());

        // A view of the pictures is a JPEG file, a schema a PNG file.
        QCOMPARE(QImageReader(temp + "1000.jpg").format(), QByteArray("jpeg"));
        const QImage view(temp + "1000.jpg");
        const PrintViewLayout v = printViewLayout(r.spp, r.cardSize, r.markerTop, false);
        QCOMPARE(view.size(), v.size);
        // The sample point lies a quarter of the way into the card's rectangle, plus eight pixels
        // down, so it reads the picture itself rather than its edge.
        const QPoint inQuarter(v.card.width() / 4, v.card.height() / 4 + 8);
        QVERIFY(near(colourAt(view, v.cards[0].topLeft() + inQuarter), Qt::red));
        QVERIFY(near(colourAt(view, v.cards[1].topLeft() + inQuarter), Qt::yellow));
        // The missing card leaves its rectangle white, at the centre and next to the corner.
        QCOMPARE(colourAt(view, v.cards[2].center()), QColor(Qt::white));
        QCOMPARE(colourAt(view, v.cards[2].topLeft() + QPoint(2, 2)), QColor(Qt::white));

        // The schematic view: white rectangles outlined in black, reversed or not.
        r.print.printschema = true;
        QVERIFY(MakePrintImages(r));
        QCOMPARE(QImageReader(temp + "1000.png").format(), QByteArray("png"));
        const QImage schema(temp + "1000.png");
        const PrintViewLayout s = printViewLayout(r.spp, r.cardSize, r.markerTop, true);
        for (int i : {0, 1}) {
            QCOMPARE(colourAt(schema, s.cards[i].center()), QColor(Qt::white));
            // A card's left edge in the schematic view is its black outline, while its centre
            // stays white.
            QCOMPARE(colourAt(schema, {s.cards[i].left(), s.cards[i].center().y()}),
                     QColor(Qt::black));
        }
        // The card without a picture gets no outline in the schematic view either.
        QCOMPARE(colourAt(schema, {s.cards[2].left(), s.cards[2].center().y()}), QColor(Qt::white));
    }

    // A deck of PNG pictures keeps them PNG files, in the folder and in the page.
    void pngDeckPictures() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {});
        // The drawn picture is blue with its top-left quarter red, so its orientation can be read
        // from two pixels.
        QImage drawn(40, 60, QImage::Format_RGB32);
        drawn.fill(Qt::blue);
        QPainter(&drawn).fillRect(0, 0, 20, 30, Qt::red);
        QDir().mkpath(dir.path() + "/Pics/Deck");
        for (int card : {3, 5})
            QVERIFY(drawn.save(dir.path() + QStringLiteral("/Pics/Deck/%1.png").arg(card)));
        const ReportRequest r = reading(dir.path(), {3, 5}, {false, true});
        QVERIFY(MakePrintImages(r));
        // The image name follows the deck's format, so a PNG deck gives 1.png.
        QCOMPARE(printImageName(r, 1), QStringLiteral("1.png"));
        QCOMPARE(QImageReader(dir.path() + "/Temp/0.png").format(), QByteArray("png"));
        QCOMPARE(QImage(dir.path() + "/Temp/0.png").pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(QImage(dir.path() + "/Temp/1.png").pixelColor(2, 2), QColor(Qt::blue));
        // The reversed copy is turned by half a circle: its top-left corner is blue and its red
        // quarter is now at the bottom right.
        QCOMPARE(QImage(dir.path() + "/Temp/1.png").pixelColor(37, 57), QColor(Qt::red));
        QVERIFY(htmlPage(r).contains("<img src=1.png class=card"));
    }

    // A reversed scan keeps its source's quality (libjpeg's quality is read back from the file)
    // and its size, less the pixels at its edges that do not fill a whole block of the file.
    void turnedPictureKeepsItsQuality_data() {
        QTest::addColumn<int>("quality");
        QTest::newRow("60") << 60;
        QTest::newRow("92") << 92;
    }
    void turnedPictureKeepsItsQuality() {
        QFETCH(int, quality);
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        QImage scan(400, 680, QImage::Format_RGB32);
        scan.fill(Qt::darkCyan);
        QPainter(&scan).drawEllipse(40, 40, 300, 500);
        QVERIFY(scan.save(dir.path() + "/Pics/Deck/3.jpg", "JPG", quality));
        QVERIFY(MakePrintImages(reading(dir.path(), {3}, {true})));
        QFile turned(dir.path() + "/Temp/0.jpg");
        QVERIFY(turned.open(QIODevice::ReadOnly));
        const auto header = platform::readJpegHeader(turned.readAll());
        QVERIFY(header);
        // 400 is 25 blocks of 16 and keeps its width, but 680 is 42 blocks plus 8 rows, so 672
        // rows remain.
        QCOMPARE(header->size, QSize(400, 672)); // blocks of 16 x 16
        QCOMPARE(header->quality, quality);
        // Mirroring both ways undoes the half turn, so a point near the ellipse's top edge can be
        // compared with the scan at the same place.
        const QImage turnedBack = QImage(dir.path() + "/Temp/0.jpg").mirrored(true, true);
        QVERIFY(near(turnedBack.pixelColor(200, 40), scan.pixelColor(200, 40)));
    }

    void spreadViewThatCannotBeWritten() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        blockTemp(dir.path());
        // With Temp blocked the pictures cannot be written, and MakePrintImages reports failure
        // rather than succeeding partly.
        QVERIFY(!MakePrintImages(reading(dir.path(), {3})));
    }

    // All options off: the name, the comment block and, per position, its title and card name.
    void pageWithoutOptions() {
        QTemporaryDir dir;
        ReportRequest r = reading(dir.path(), {3, 5, 7}, {false, true, false}, 1);
        // A default PrintSettings switches every option off, which leaves only the name, an empty
        // comment block and the titles.
        r.print = PrintSettings();
        const QString expected =
            "<!DOCTYPE html><HTML><head><meta charset=\"UTF-8\"><style>"
            "pre{white-space:pre-wrap;font-family:inherit}img.card{width:70mm;height:120mm;"
            "object-fit:contain;object-position:left top}table{break-inside:avoid;"
            "page-break-inside:avoid}td p:first-of-type{margin-top:0.5em}</style>"
            "<TITLE>Question</TITLE></head>\r\n"
            "<BODY BGCOLOR=\"#FFFFFF\" text=\"#000000\"><BLOCKQUOTE>\r\n"
            "<font size=4><b>Question&nbsp;&nbsp;</b></font>\r\n"
            "<PRE></PRE><br>"
            "<hr width=100%><table width=90% border=0><tr><td align=left valign=top width=90%>"
            "<b>Place 0</b><br><b>Card 3</b><br></td></tr></table>"
            "<hr width=100%><table width=90% border=0><tr><td align=left valign=top width=90%>"
            "<b>1. Place 1</b><br><b>Card 5 (reversed) </b><br></td></tr></table>"
            "<hr width=100%><table width=90% border=0><tr><td align=left valign=top width=90%>"
            "<b>2. Place 2</b><br><b>Card 7</b><br></td></tr></table>"
            "</BLOCKQUOTE></BODY></HTML>";
        // The single significator is titled without a number, and the ordinary positions are
        // numbered from 1. A reversed card's name ends in " (reversed) " with a trailing space.
        QCOMPARE(htmlPage(r), expected);
    }

    // Every option on: the spread view, each card's picture and the meanings of the ordinary
    // positions, which keep their own markup and line breaks.
    void pageWithEverything() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3, 5});
        // Two significators are asked for, but position 1 is then made ordinary, so it gets the
        // number 1 and shows its meaning.
        ReportRequest r = reading(dir.path(), {3, 5}, {}, 2);
        r.spp.positions[1].significator = false;
        r.print.tcomm = "line one\r\nline two";
        const QString page = htmlPage(r);
        // The comment keeps its CRLF inside PRE and is followed directly by the spread view's
        // image.
        QVERIFY(page.contains("<PRE>line one\r\nline two</PRE><br>"
                              "<img src=\"1000.jpg\" border=\"0\" alt=\"Spread\"><br><hr"));
        QVERIFY(page.contains("<tr><td align=left valign=top width=10%><img src=1.jpg class=card "
                              "border=0 hspace=20 alt=\"\"><br></td><td align=left valign=top "
                              "width=90%><b>1. Place 1</b><br><b>Card 5</b><br>Meaning of card "
                              "5.\r\n<i>Second line</i>\r\n</td>"));
        QVERIFY(!page.contains("Meaning of card 3")); // a significator has no meaning
    }

    void pageTitlesOfSeveralSignificators() {
        QTemporaryDir dir;
        const QString page = htmlPage(reading(dir.path(), {3, 5, 7}, {}, 2));
        // With several significators each title carries its significator index after the name, and
        // numbering of the ordinary positions still starts at 1.
        QVERIFY(page.contains("<b>Place 0 1</b><br>"));
        QVERIFY(page.contains("<b>Place 1 2</b><br>"));
        QVERIFY(page.contains("<b>1. Place 2</b><br>"));
    }

    void plainTextsAreEscaped() {
        QTemporaryDir dir;
        ReportRequest r = reading(dir.path(), {3});
        // The reading's name, the comment, a position's explanation and a card title are plain
        // text, so &, <, > and double quotes are turned into entities.
        r.sprName = "Me & <you>";
        r.print.tcomm = "a < b & c";
        r.spp.positions[0].explanation = "Past & \"present\"";
        r.CdTitle[3] = "<Tower>";
        const QString page = htmlPage(r);
        QVERIFY(page.contains("<TITLE>Me &amp; &lt;you&gt;</TITLE>"));
        QVERIFY(page.contains("<b>Me &amp; &lt;you&gt;&nbsp;&nbsp;</b>"));
        QVERIFY(page.contains("<PRE>a &lt; b &amp; c</PRE>"));
        QVERIFY(page.contains("<b>1. Past &amp; &quot;present&quot;</b>"));
        QVERIFY(page.contains("<b>&lt;Tower&gt;</b>"));
    }

    // A deck's text keeps its harmless formatting; scripts, other tags, event attributes and
    // comments are shown as text, so nothing in a downloaded deck runs in the browser.
    void meaningMarkup_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");
        QTest::newRow("formatting kept")
            << "<B>Bold</B>, <i>x</i><br/><u>u</u> <em>e</em><strong>s</strong>"
            << "<b>Bold</b>, <i>x</i><br><u>u</u> <em>e</em><strong>s</strong>";
        QTest::newRow("script") << "<b>a</b><script>alert(1)</script>"
                                << "<b>a</b>&lt;script&gt;alert(1)&lt;/script&gt;";
        QTest::newRow("event attributes dropped")
            << "<b onclick=\"steal()\">a</b><span style='color:red' onmouseover=x>b</span>"
            << "<b>a</b><span style=\"color:red\">b</span>";
        // Font attributes that are kept come out quoted; an attribute outside the allowed set,
        // such as id, is dropped.
        QTest::newRow("font")
            << "<font color=\"#aa0000\" size=2 face=\"Georgia, serif\" id=x>f</font>"
            << "<font color=\"#aa0000\" size=\"2\" face=\"Georgia, serif\">f</font>";
        QTest::newRow("styles with functions dropped")
            << "<span style=\"background:url(http://x/y)\">a</span><p "
               "style=\"width:expression(1)\">b"
            << "<span>a</span><p>b</p>";
        QTest::newRow("other tags")
            << "<b>x</b><img src=x onerror=alert(1)><a href=\"javascript:x()\">l</a><iframe>"
            << "<b>x</b>&lt;img src=x onerror=alert(1)&gt;&lt;a href=&quot;javascript:x()&quot;&gt;"
               "l&lt;/a&gt;&lt;iframe&gt;";
        QTest::newRow("comments and stray brackets")
            << "<i>a</i> <!-- <script>x</script> --> 1 < 2 > 0"
            << "<i>a</i> &lt;!-- &lt;script&gt;x&lt;/script&gt; --&gt; 1 &lt; 2 &gt; 0";
        // Named and numeric character references pass through unchanged, while a bare & becomes
        // &amp;.
        QTest::newRow("references") << "<i>caf&eacute;</i> &#233; &#xE9; R&D &amp;"
                                    << "<i>caf&eacute;</i> &#233; &#xE9; R&amp;D &amp;";
        // Tags still open at the end are closed in reverse order, and a closing tag with no
        // matching opening tag is dropped.
        QTest::newRow("left open, closed at the end") << "<b><i>bold</b> </u>plain<p>para"
                                                      << "<b><i>bold</i></b> plain<p>para</p>";
    }
    void meaningMarkup() {
        QFETCH(QString, text);
        QFETCH(QString, page);
        // Every row counts as carrying markup; otherwise it would not reach harmlessMarkup at all.
        QVERIFY(carriesMarkup(text));
        QCOMPARE(harmlessMarkup(text), page);
    }

    // A deck's own text in the page, with a script in it: the script is text, the markup stays.
    void deckTextInThePage() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        // Card 3's meaning file gets three CRLF-separated lines: allowed markup, a script and an
        // image with an event handler.
        testsupport::writeLines(dir.path() + "/Pics/Deck/3.txt",
                                {"<b>Power</b>", "<script>document.location='http://x'</script>",
                                 "<img src=x onerror=\"alert(1)\">"},
                                "\r\n", true);
        const QString page = htmlPage(reading(dir.path(), {3}));
        QVERIFY(page.contains("<b>Power</b>"));
        QVERIFY(page.contains("&lt;script&gt;document.location="));
        // The checks ignore case, so no opening script or image tag survives in any letter case.
        QVERIFY(!page.contains("<script", Qt::CaseInsensitive));
        QVERIFY(!page.contains("<img src=x", Qt::CaseInsensitive));
    }

    void pageFile() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        const ReportRequest r = reading(dir.path(), {3});
        SilentProgress progress;
        // The page goes to Temp under a numbered name, and the outcome asks for the file to be
        // opened.
        const ReportOutcome first = PrintinHTMLformat(r, progress);
        QCOMPARE(first.failure, ReportOutcome::Failure::None);
        QVERIFY(first.openFile);
        QCOMPARE(first.file, dir.path() + "/Temp/report4242.htm");
        QFile file(first.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The page is written as UTF-8 with a byte order mark and ends with a CRLF after the
        // closing tags.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
        QVERIFY(bytes.endsWith("</BLOCKQUOTE></BODY></HTML>\r\n"));
        // Within the same tick the next report still gets a name of its own.
        QCOMPARE(PrintinHTMLformat(r, progress).file, dir.path() + "/Temp/report4243.htm");
        // Writing the pictures is reported as the first progress step.
        QCOMPARE(progress.steps.first(), ReportStep::Pictures);
    }

    void pageThatCannotBeWritten() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        blockTemp(dir.path());
        SilentProgress progress;
        const ReportOutcome outcome = PrintinHTMLformat(reading(dir.path(), {3}), progress);
        // A page that cannot be written gives the HtmlFile failure, and there is then no file to
        // open.
        QCOMPARE(outcome.failure, ReportOutcome::Failure::HtmlFile);
        QVERIFY(!outcome.openFile);
    }

    void writerNames() {
        // The number is padded to two digits, so 7 gives ImageID07 and 10 stays ImageID10.
        QCOMPARE(writerImageName(7), QStringLiteral("ImageID07"));
        QCOMPARE(writerImageName(10), QStringLiteral("ImageID10"));
        QCOMPARE(writerPictureSize(QSize(600, 530), 96), QSize(15867, 14016));
        // A scan of 800 x 1342 pixels would be 21 x 35 cm: it fits the page instead.
        QCOMPARE(writerPictureSize(QSize(800, 1342), 96), QSize(14307, 24000));
        // Cards are printed at the size of a real card, whatever their pixels.
        QCOMPARE(writerCardSize(QSize(800, 1342)), QSize(7000, 11743));
        QCOMPARE(writerCardSize(QSize(40, 60)), QSize(7000, 10500));
    }

    // The document's language is the interface language's.
    void writerLanguage_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English"
                                 << "en_GB";
        QTest::newRow("German") << "German"
                                << "de_DE";
        QTest::newRow("Russian") << "Russian"
                                 << "ru_RU";
        // A pack other than the three main ones still maps to its own language's locale.
        QTest::newRow("a pack of another language") << "Italian"
                                                    << "it_IT";
    }
    void writerLanguage() {
        QFETCH(QString, pack);
        QFETCH(QString, language);
        QCOMPARE(documentLanguage(pack).name(), language);
    }

    // The whole conversation with the office for a significator and two ordinary positions: each
    // text in one call, with its paragraph breaks and its look.
    void writerCalls() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3, 5, 7});
        // One significator and two ordinary positions, with card 5 reversed.
        ReportRequest r = reading(dir.path(), {3, 5, 7}, {false, true, false}, 1);
        r.langu = "German";
        // The comment's second line is a date, which goes into the heading instead of the comment.
        r.print.tcomm = "Will it rain?\r\n13/12/2026";
        FakeOffice office;
        SilentProgress progress;
        const ReportOutcome outcome = ExportinOpenOf(r, office, progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        // The kept name uses the date with its slashes turned into dots.
        const QString saved = dir.path() + "/Saved/13.12.2026 - The Question.odt";
        QCOMPARE(outcome.file, saved);
        const QString temp =
            QUrl::fromLocalFile(dir.path() + "/Temp/").toString(QUrl::FullyEncoded);
        const QSize view = QImage(dir.path() + "/Temp/1000.jpg").size();
        const QSize viewSize = writerPictureSize(view, 96);
        const QSize cardSize = writerCardSize(QSize(CardWidth, CardHeight));
        // Every paragraph a heading's text touches, its empty ones too, stays with the next.
        const auto text = [](const WriterFormat& f, const QString& text) {
            return QString("appendTextPortion %1 | CharColor=%2 CharHeight=%3f CharWeight=%4f "
                           "ParaKeepTogether=%5")
                .arg(text + QString(f.breaks, u'\r'))
                .arg(f.color)
                .arg(double(f.height))
                .arg(double(f.weight))
                .arg(f.keepWithNext ? "true" : "false");
        };
        // The calls that place one picture: creating the object, sizing and anchoring it,
        // appending it and two breaks, then removing its name from the bitmap table.
        const auto picture = [](const QString& name, QSize size) {
            return QStringList{"createGraphicObject", "getByName " + name,
                               QString("graphic AnchorType=1 Height=%1 Width=%2")
                                   .arg(size.height())
                                   .arg(size.width()),
                               "appendTextContent",
                               "appendTextPortion \r\r",
                               "removeByName " + name};
        };
        QStringList expected{"createDesktop", "loadComponentFromURL private:factory/swriter hidden",
                             "language de_DE", "createBitmapTable", "getText"};
        expected << text(writer::Heading, "The Question (13/12/2026)");
        expected << text(writer::Meaning, "Will it rain?"); // the date is in the heading
        // The spread view comes right after the comment, under its own fixed name.
        expected << picture("MyUniqueImageID", viewSize);
        expected << text(writer::PositionTitle, "Place 0") << text(writer::CardName, "Card 3");
        expected << picture("ImageID00", cardSize);
        expected << text(writer::PositionTitle, "1. Place 1")
                 << text(writer::CardName, "Card 5 (reversed) ");
        expected << picture("ImageID01", cardSize);
        // Only the reversed ordinary card's meaning is its reversed text.
        expected << text(writer::Meaning, "Meaning of card 5 reversed.");
        expected << text(writer::PositionTitle, "2. Place 2") << text(writer::CardName, "Card 7");
        expected << picture("ImageID02", cardSize);
        // A text with markup of its own reads as the page shows it.
        expected << text(writer::Meaning, "Meaning of card 7. Second line");
        const QString url = QUrl::fromLocalFile(saved).toString(QUrl::FullyEncoded);
        expected << "storeAsURL " + url << "showDocument";
        // The office reads the cards' pictures as they are written, in any order, and the spread
        // view after them, all before the first is placed.
        QStringList entered = office.calls.filter("insertByName ");
        // The spread view's bitmap is entered last; the card pictures before it are sorted,
        // because their order is free.
        QCOMPARE(entered.takeLast(), "insertByName MyUniqueImageID " + temp + "1000.jpg");
        entered.sort();
        QCOMPARE(entered, (QStringList{"insertByName ImageID00 " + temp + "0.jpg",
                                       "insertByName ImageID01 " + temp + "1.jpg",
                                       "insertByName ImageID02 " + temp + "2.jpg"}));
        // Every bitmap is entered before the first graphic object is created.
        QVERIFY(office.calls.lastIndexOf(QRegularExpression("^insertByName ")) <
                office.calls.indexOf("createGraphicObject"));
        QStringList placed = office.calls;
        // With the bitmap entries removed, the remaining calls must match the expected list
        // exactly and in order.
        placed.removeIf([](const QString& call) { return call.startsWith("insertByName "); });
        QCOMPARE(placed, expected);
        // The office connection is released once the export is over.
        QVERIFY(office.released);
        QCOMPARE(
            progress.steps,
            (QList<ReportStep>{ReportStep::Pictures, ReportStep::StartingOffice,
                               ReportStep::Building, ReportStep::Storing, ReportStep::Opening}));
    }

    void writerWithoutOptions() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        ReportRequest r = reading(dir.path(), {3});
        r.print = PrintSettings();
        FakeOffice office;
        SilentProgress progress;
        QCOMPARE(ExportinOpenOf(r, office, progress).failure, ReportOutcome::Failure::None);
        QStringList texts;
        for (const QString& call : office.calls.filter("appendTextPortion"))
            texts << call.section(" | ", 0, 0);
        // With no options set, the only position is ordinary and numbered 1. It gets a title and a
        // card name but no meaning.
        QCOMPARE(texts,
                 (QStringList{"appendTextPortion The Question (13/12/2026)\r\r",
                              "appendTextPortion 1. Place 0\r", "appendTextPortion Card 3\r\r"}));
        // No picture at all is placed, not even the spread view.
        QVERIFY(office.calls.filter("Graphic").isEmpty());
    }

    void writerPictureNames() {
        QTemporaryDir dir;
        QList<int> cards;
        for (int i = 0; i < 11; ++i)
            cards << i;
        layProgramFolder(dir.path(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        FakeOffice office;
        SilentProgress progress;
        ExportinOpenOf(reading(dir.path(), cards), office, progress);
        // With eleven cards the names stay two digits wide, from ImageID07 up to ImageID10.
        QVERIFY(office.calls.contains("getByName ImageID07"));
        QVERIFY(office.calls.contains("getByName ImageID10"));
    }

    // A failed call, a missing picture or a spread view that cannot be written: the document
    // still being built is closed, and the export fails.
    void writerFailures_data() {
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<bool>("pictureMissing");
        QTest::addColumn<bool>("tempBlocked");
        QTest::addColumn<bool>("documentClosed");
        // When the office itself cannot be started no document exists yet, so there is nothing to
        // close.
        QTest::newRow("office missing") << "createDesktop" << false << false << false;
        QTest::newRow("a call fails") << "appendTextPortion Card" << false << false << true;
        QTest::newRow("storing fails") << "storeAsURL" << false << false << true;
        QTest::newRow("picture missing") << "" << true << false << true;
        QTest::newRow("Temp not writable") << "" << false << true << true;
    }
    void writerFailures() {
        QFETCH(QString, failAt);
        QFETCH(bool, pictureMissing);
        QFETCH(bool, tempBlocked);
        QFETCH(bool, documentClosed);
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        if (tempBlocked) blockTemp(dir.path());
        // Card 9 has no picture in the deck folder, which is the missing-picture case.
        ReportRequest r = reading(dir.path(), {pictureMissing ? 9 : 3});
        FakeOffice office;
        office.failAt = failAt;
        SilentProgress progress;
        QCOMPARE(ExportinOpenOf(r, office, progress).failure, ReportOutcome::Failure::Writer);
        // Whatever the failure, no document is left open in the office.
        QCOMPARE(office.closed, documentClosed);
        QVERIFY(!office.documentOpen);
        // Storing is only attempted when storing is the step that fails; earlier failures never
        // reach it.
        QVERIFY(office.calls.filter("storeAsURL").isEmpty() || failAt == "storeAsURL");
    }

    void keptNamesAreUnique() {
        QTemporaryDir dir;
        ReportRequest r = reading(dir.path(), {3});
        const QString folder = dir.path() + "/Saved";
        const QString first = keptReportPath(r, folder, "odt");
        QCOMPARE(first, folder + "/13.12.2026 - The Question.odt");
        testsupport::writeFile(first, "x");
        // Once the first name exists, the next one gets " (2)" before its extension.
        QCOMPARE(keptReportPath(r, folder, "odt"), folder + "/13.12.2026 - The Question (2).odt");
        r.extraCardDeck = true;
        r.spreadTitle = "Either/or";
        // A reading with the extra card deck puts -Deck- between the date and the title, and the
        // slash in the title becomes a dot.
        QCOMPARE(keptReportPath(r, folder, "pdf"), folder + "/13.12.2026 -Deck- Either.or.pdf");
    }

    void pdf() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3, 5, 7});
        SilentProgress progress;
        const ReportOutcome outcome = PrintinPdfFormat(reading(dir.path(), {3, 5, 7}), progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        QCOMPARE(outcome.file, dir.path() + "/Saved/13.12.2026 - The Question.pdf");
        QVERIFY(outcome.openFile);
        QFile file(outcome.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // Each of the four pictures appears as its own image object in the file.
        QCOMPARE(bytes.count("/Subtype /Image"), 4); // the spread view and three cards
    }

    void pdfThatCannotBeWritten() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        // A plain file named Saved makes the kept PDF path unwritable, which gives the Pdf
        // failure.
        QDir(dir.path() + "/Saved").removeRecursively();
        testsupport::writeFile(dir.path() + "/Saved", "not a folder");
        SilentProgress progress;
        QCOMPARE(PrintinPdfFormat(reading(dir.path(), {3}), progress).failure,
                 ReportOutcome::Failure::Pdf);
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
