#include "FakeOffice.h"
#include "ReportFixture.h"
#include "core/output/BmpFile.h"
#include "core/output/HtmlReport.h"
#include "core/output/MeaningMarkup.h"
#include "core/output/PdfReport.h"
#include "core/output/ReportImages.h"
#include "core/output/ReportText.h"
#include "core/output/WriterExport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;
using namespace reportfixture;

namespace {

// Makes Temp a plain file, so nothing can be written into it.
void blockTemp(const QString& dir) {
    QDir(dir + "/Temp").removeRecursively();
    testsupport::writeFile(dir + "/Temp", "not a folder");
}

QColor colourAt(const QImage& image, QPoint at) {
    return image.pixelColor(at);
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 &&
           std::abs(a.blue() - b.blue()) < 60;
}

} // namespace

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
        QTest::newRow("single, pictures")
            << 1 << false << QSize(362, 650) << QRect(57, 57, 247, 421);
        // Five positions in a row: spanX 527, the full width and a low view.
        QTest::newRow("wide, schematic") << 5 << true << QSize(480, 207) << QRect(18, 18, 79, 134);
        QTest::newRow("wide, pictures") << 5 << false << QSize(600, 259) << QRect(22, 22, 99, 168);
    }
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

    // Each card's picture at its own size, turned when reversed, as a 24-bit BMP; the spread
    // view shows the small pictures the same way, and leaves out a card whose picture is missing.
    void pictures() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3, 5});
        ReportRequest r = reading(dir.path(), {3, 5, 9}, {false, true, false});
        QVERIFY(MakePrintImages(r));
        const QString temp = dir.path() + "/Temp/";

        QFile file(temp + "1.bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(int(quint8(bytes[28])), 24);
        const QImage straight(temp + "0.bmp");
        const QImage turned(temp + "1.bmp");
        QCOMPARE(straight.size(), QSize(CardWidth, CardHeight));
        QVERIFY(near(colourAt(straight, {5, 5}), Qt::red));
        QVERIFY(near(colourAt(turned, {5, 5}), Qt::yellow));
        QVERIFY(!QFileInfo::exists(temp + "2.bmp"));

        const QImage view(temp + "1000.bmp");
        const PrintViewLayout v = printViewLayout(r.spp, r.cardSize, r.markerTop, false);
        QCOMPARE(view.size(), v.size);
        const QPoint inQuarter(v.card.width() / 4, v.card.height() / 4 + 8);
        QVERIFY(near(colourAt(view, v.cards[0].topLeft() + inQuarter), Qt::red));
        QVERIFY(near(colourAt(view, v.cards[1].topLeft() + inQuarter), Qt::yellow));
        QCOMPARE(colourAt(view, v.cards[2].center()), QColor(Qt::white));
        QCOMPARE(colourAt(view, v.cards[2].topLeft() + QPoint(2, 2)), QColor(Qt::white));

        // The schematic view: white rectangles outlined in black, reversed or not.
        r.print.printschema = true;
        QVERIFY(MakePrintImages(r));
        const QImage schema(temp + "1000.bmp");
        const PrintViewLayout s = printViewLayout(r.spp, r.cardSize, r.markerTop, true);
        for (int i : {0, 1}) {
            QCOMPARE(colourAt(schema, s.cards[i].center()), QColor(Qt::white));
            QCOMPARE(colourAt(schema, {s.cards[i].left(), s.cards[i].center().y()}),
                     QColor(Qt::black));
        }
        QCOMPARE(colourAt(schema, {s.cards[2].left(), s.cards[2].center().y()}), QColor(Qt::white));
    }

    void spreadViewThatCannotBeWritten() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        blockTemp(dir.path());
        QVERIFY(!MakePrintImages(reading(dir.path(), {3})));
    }

    void bmpBytes() {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        image.setPixel(0, 0, qRgb(1, 2, 3));
        const QByteArray bytes = bmpFileBytes(image);
        QCOMPARE(bytes.size(), 14 + 40 + 2 * 12); // rows of 9 bytes padded to 12
        // The bottom row comes first; the top-left pixel opens the second row, blue first.
        QCOMPARE(bytes.mid(54 + 12, 3), QByteArray("\x03\x02\x01", 3));
        QCOMPARE(bytes.mid(54, 3), QByteArray("\x1e\x14\x0a", 3));
        QCOMPARE(QImage::fromData(bytes, "BMP").pixel(0, 0), qRgb(1, 2, 3));
        // Turned by half a turn, the top-left pixel ends at the bottom right.
        const QByteArray turned = bmpFileBytes(image, true);
        QCOMPARE(turned.mid(54 + 6, 3), QByteArray("\x03\x02\x01", 3));
        QCOMPARE(QImage::fromData(turned, "BMP"), image.mirrored(true, true));
    }

    // All options off: the name, the comment block and, per position, its title and card name.
    void pageWithoutOptions() {
        QTemporaryDir dir;
        ReportRequest r = reading(dir.path(), {3, 5, 7}, {false, true, false}, 1);
        r.print = PrintSettings();
        const QString expected =
            "<!DOCTYPE html><HTML><head><meta charset=\"UTF-8\"><style>td img{max-width:240px;"
            "height:auto}table{break-inside:avoid;page-break-inside:avoid}</style>"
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
        QCOMPARE(htmlPage(r), expected);
    }

    // Every option on: the spread view, each card's picture and the meanings of the ordinary
    // positions, which keep their own markup and line breaks.
    void pageWithEverything() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3, 5});
        ReportRequest r = reading(dir.path(), {3, 5}, {}, 2);
        r.spp.CdSign[1] = false;
        r.spp.CdCountSign = 1;
        r.print.tcomm = "line one\r\nline two";
        const QString page = htmlPage(r);
        QVERIFY(page.contains("<PRE>line one\r\nline two</PRE><br>"
                              "<img src=\"1000.bmp\" border=\"0\" alt=\"Spread\"><br><hr"));
        QVERIFY(page.contains("<tr><td align=left valign=top width=10%><img src=1.bmp border=0 "
                              "hspace=20><br></td><td align=left valign=top width=90%><b>1. "
                              "Place 1</b><br><b>Card 5</b><br>Meaning of card 5.\r\n<i>Second "
                              "line</i>\r\n</td>"));
        QVERIFY(!page.contains("Meaning of card 3")); // a significator has no meaning
    }

    void pageTitlesOfSeveralSignificators() {
        QTemporaryDir dir;
        const QString page = htmlPage(reading(dir.path(), {3, 5, 7}, {}, 2));
        QVERIFY(page.contains("<b>Place 0 1</b><br>"));
        QVERIFY(page.contains("<b>Place 1 2</b><br>"));
        QVERIFY(page.contains("<b>1. Place 2</b><br>"));
    }

    void plainTextsAreEscaped() {
        QTemporaryDir dir;
        ReportRequest r = reading(dir.path(), {3});
        r.sprName = "Me & <you>";
        r.print.tcomm = "a < b & c";
        r.spp.CdExplain[0] = "Past & \"present\"";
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
        QTest::newRow("references") << "<i>caf&eacute;</i> &#233; &#xE9; R&D &amp;"
                                    << "<i>caf&eacute;</i> &#233; &#xE9; R&amp;D &amp;";
        QTest::newRow("left open, closed at the end") << "<b><i>bold</b> </u>plain<p>para"
                                                      << "<b><i>bold</i></b> plain<p>para</p>";
    }
    void meaningMarkup() {
        QFETCH(QString, text);
        QFETCH(QString, page);
        QVERIFY(carriesMarkup(text));
        QCOMPARE(harmlessMarkup(text), page);
    }

    // A deck's own text in the page, with a script in it: the script is text, the markup stays.
    void deckTextInThePage() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        testsupport::writeLines(dir.path() + "/Pics/Deck/3.txt",
                                {"<b>Power</b>", "<script>document.location='http://x'</script>",
                                 "<img src=x onerror=\"alert(1)\">"},
                                "\r\n", true);
        const QString page = htmlPage(reading(dir.path(), {3}));
        QVERIFY(page.contains("<b>Power</b>"));
        QVERIFY(page.contains("&lt;script&gt;document.location="));
        QVERIFY(!page.contains("<script", Qt::CaseInsensitive));
        QVERIFY(!page.contains("<img src=x", Qt::CaseInsensitive));
    }

    void pageFile() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        const ReportRequest r = reading(dir.path(), {3});
        SilentProgress progress;
        const ReportOutcome first = PrintinHTMLformat(r, progress);
        QCOMPARE(first.failure, ReportOutcome::Failure::None);
        QVERIFY(first.openFile);
        QCOMPARE(first.file, dir.path() + "/Temp/report4242.htm");
        QFile file(first.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
        QVERIFY(bytes.endsWith("</BLOCKQUOTE></BODY></HTML>\r\n"));
        // Within the same tick the next report still gets a name of its own.
        QCOMPARE(PrintinHTMLformat(r, progress).file, dir.path() + "/Temp/report4243.htm");
        QCOMPARE(progress.steps.first(), ReportStep::Pictures);
    }

    void pageThatCannotBeWritten() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        blockTemp(dir.path());
        SilentProgress progress;
        const ReportOutcome outcome = PrintinHTMLformat(reading(dir.path(), {3}), progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::HtmlFile);
        QVERIFY(!outcome.openFile);
    }

    void writerNames() {
        QCOMPARE(writerImageName(7), QStringLiteral("ImageID07"));
        QCOMPARE(writerImageName(10), QStringLiteral("ImageID10"));
        QCOMPARE(writerPictureSize(QSize(600, 530), 96), QSize(15867, 14016));
        QCOMPARE(writerPictureSize(QSize(400, 680), 96), QSize(10578, 17983));
        // A scan of 800 x 1342 pixels would be 21 x 35 cm: it fits the page instead.
        QCOMPARE(writerPictureSize(QSize(800, 1342), 96), QSize(14307, 24000));
    }

    // The whole conversation with the office for a significator and two ordinary positions.
    void writerCalls() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3, 5, 7});
        ReportRequest r = reading(dir.path(), {3, 5, 7}, {false, true, false}, 1);
        FakeOffice office;
        SilentProgress progress;
        const ReportOutcome outcome = ExportinOpenOf(r, office, progress);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::None);
        const QString saved = dir.path() + "/Saved/13.12.2026 - The Question.odt";
        QCOMPARE(outcome.file, saved);
        const QString temp =
            QUrl::fromLocalFile(dir.path() + "/Temp/").toString(QUrl::FullyEncoded);
        const QSize view = QImage(dir.path() + "/Temp/1000.bmp").size();
        const QSize viewSize = writerPictureSize(view, 96);
        const QSize cardSize = writerPictureSize(QSize(CardWidth, CardHeight), 96);
        const auto format = [](const WriterFormat& f) {
            return QStringList{QString("cursor CharColor=%1").arg(f.color),
                               QString("cursor CharHeight=%1f").arg(double(f.height)),
                               QString("cursor CharWeight=%1f").arg(double(f.weight))};
        };
        const auto picture = [&](const QString& file, const QString& name, QSize size) {
            return QStringList{"createGraphicObject",
                               "insertByName " + name + " " + temp + file,
                               "graphic AnchorType=1",
                               "getByName " + name,
                               QString("graphic Width=%1").arg(size.width()),
                               QString("graphic Height=%1").arg(size.height()),
                               "insertTextContent",
                               "break",
                               "break",
                               "removeByName " + name};
        };
        QStringList expected{"createDesktop", "loadComponentFromURL private:factory/swriter hidden",
                             "createBitmapTable", "createTextCursor"};
        expected << format(writer::Heading) << "insertString The Question (13/12/2026)"
                 << "break"
                 << "break";
        expected << picture("1000.bmp", "MyUniqueImageID", viewSize);
        expected << format(writer::PositionTitle) << "insertString Place 0"
                 << "break";
        expected << format(writer::CardName) << "insertString Card 3"
                 << "break"
                 << "break";
        expected << picture("0.bmp", "ImageID00", cardSize);
        expected << format(writer::PositionTitle) << "insertString 1. Place 1"
                 << "break";
        expected << format(writer::CardName) << "insertString Card 5 (reversed) "
                 << "break"
                 << "break";
        expected << picture("1.bmp", "ImageID01", cardSize);
        expected << format(writer::Meaning) << "insertString Meaning of card 5 reversed."
                 << "break"
                 << "break";
        // Each line of a meaning text is a paragraph of its own.
        expected << format(writer::PositionTitle) << "insertString 2. Place 2"
                 << "break";
        expected << format(writer::CardName) << "insertString Card 7"
                 << "break"
                 << "break";
        expected << picture("2.bmp", "ImageID02", cardSize);
        expected << format(writer::Meaning) << "insertString Meaning of card 7.\r<i>Second line</i>"
                 << "break"
                 << "break";
        const QString url = QUrl::fromLocalFile(saved).toString(QUrl::FullyEncoded);
        expected << "storeToURL " + url << "dispose"
                 << "loadComponentFromURL " + url + " visible";
        QCOMPARE(office.calls, expected);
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
        QCOMPARE(office.calls.filter("insertString"),
                 (QStringList{"insertString The Question (13/12/2026)", "insertString 1. Place 0",
                              "insertString Card 3"}));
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
        QTest::newRow("office missing") << "createDesktop" << false << false << false;
        QTest::newRow("a call fails") << "insertString Card" << false << false << true;
        QTest::newRow("storing fails") << "storeToURL" << false << false << true;
        QTest::newRow("picture missing") << "" << true << false << true;
        QTest::newRow("Temp not writable") << "" << false << true << false;
    }
    void writerFailures() {
        QFETCH(QString, failAt);
        QFETCH(bool, pictureMissing);
        QFETCH(bool, tempBlocked);
        QFETCH(bool, documentClosed);
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        if (tempBlocked) blockTemp(dir.path());
        ReportRequest r = reading(dir.path(), {pictureMissing ? 9 : 3});
        FakeOffice office;
        office.failAt = failAt;
        SilentProgress progress;
        QCOMPARE(ExportinOpenOf(r, office, progress).failure, ReportOutcome::Failure::Writer);
        QCOMPARE(office.closed, documentClosed);
        QVERIFY(!office.documentOpen);
        QVERIFY(office.calls.filter("storeToURL").isEmpty() || failAt == "storeToURL");
    }

    void keptNamesAreUnique() {
        QTemporaryDir dir;
        ReportRequest r = reading(dir.path(), {3});
        const QString folder = dir.path() + "/Saved";
        const QString first = keptReportPath(r, folder, "odt");
        QCOMPARE(first, folder + "/13.12.2026 - The Question.odt");
        testsupport::writeFile(first, "x");
        QCOMPARE(keptReportPath(r, folder, "odt"), folder + "/13.12.2026 - The Question (2).odt");
        r.extraCardDeck = true;
        r.spreadTitle = "Either/or";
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
        QCOMPARE(bytes.count("/Subtype /Image"), 4); // the spread view and three cards
    }

    void pdfThatCannotBeWritten() {
        QTemporaryDir dir;
        layProgramFolder(dir.path(), {3});
        QDir(dir.path() + "/Saved").removeRecursively();
        testsupport::writeFile(dir.path() + "/Saved", "not a folder");
        SilentProgress progress;
        QCOMPARE(PrintinPdfFormat(reading(dir.path(), {3}), progress).failure,
                 ReportOutcome::Failure::Pdf);
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
