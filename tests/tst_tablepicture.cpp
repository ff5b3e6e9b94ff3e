#include "ReadingForTests.h"
#include "TestSupport.h"
#include "core/app/Folders.h"
#include "core/app/PictureExport.h"
#include "core/app/ProgramState.h"
#include "core/spreads/SpreadArea.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

namespace {

const QColor tableGreen(17, 85, 17);
const QColor backBlue(20, 40, 200);

// The text of a numbered pack: "T<line>".
QString numbered(Text id) {
    return QStringLiteral("T") + QString::number(int(id));
}

QColor faceColour(int card) {
    return QColor(200, (card * 40) % 256, 60);
}

// Three positions in a row: card 5 face up, card 9 face down, the third empty.
ProgramState tableWithReading(const QString& dir) {
    ProgramState st;
    st.folders = ProgramFolders(dir);
    st.texts = InterfaceTexts(testsupport::numberedTexts());
    st.windowSize = QSize(1024, 768);
    readingOf(st).sprName = QStringLiteral("Three in a row");
    readingOf(st).controls.spreadAreaShown = true;
    Spread& spp = readingOf(st).spp;
    spp.resize(3);
    for (int i = 0; i < 3; ++i) {
        spp.positions[i].x = 20 + 120 * i;
        spp.positions[i].y = 20;
    }
    spp.laid[0].chosen = spp.laid[0].opened = true;
    spp.laid[0].card = 5;
    spp.laid[1].chosen = true;
    spp.laid[1].card = 9;
    return st;
}

struct FakePictureDialogs : PictureDialogs {
    QStringList messages;
    QList<PictureFileRequest> requests;
    std::optional<PictureFile> answer;
    QImage clipboard;

    std::optional<PictureFile> choosePictureFile(const PictureFileRequest& request) override {
        requests << request;
        return answer;
    }
    void showMessage(const QString& text) override { messages << text; }
    void putOnClipboard(const QImage& picture) override { clipboard = picture; }
};

} // namespace

class TestTablePicture : public QObject {
    Q_OBJECT

    QList<QSize> facesAsked;

    PositionSources sources() {
        PositionSources s;
        s.face = [this](int card, QSize size, bool) {
            facesAsked << size;
            QImage face(size, QImage::Format_RGB32);
            face.fill(faceColour(card));
            return face;
        };
        s.back = QImage(10, 10, QImage::Format_RGB32);
        s.back.fill(backBlue);
        s.table = tableGreen;
        return s;
    }

private slots:
    void init() { facesAsked.clear(); }

    void picture_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("screen") << 1;
        QTest::newRow("print") << 2;
    }
    void picture() {
        QFETCH(int, scale);
        QTemporaryDir dir;
        ProgramState st = tableWithReading(dir.path());
        readingOf(st).controls.additShown = true;
        readingOf(st).AdditCard = 30;
        FakePictureDialogs dialogs;
        const PictureExport exporter(st, dialogs, [this] { return sources(); }, {});
        const auto request = exporter.request();
        QVERIFY(request);
        const QImage picture = renderTablePicture(*request, scale);
        const QSize size = tablePictureSize(*request);
        QCOMPARE(picture.size(), size * scale);

        // The spread area lies right of the left column, as on the table.
        const auto at = [&](QPoint p) { return picture.pixelColor(p * scale); };
        const QList<QRect> places = request->positions;
        const QPoint area(150, 10);
        QCOMPARE(at(area + places[0].center()), faceColour(5));
        QCOMPARE(at(area + places[1].center()), backBlue);
        QCOMPARE(at(area + places[2].center()), tableGreen);
        QCOMPARE(at(area + places[2].topLeft() + QPoint(0, 50)), QColor(Qt::black)); // its frame
        // The additional card in the left column, the faces read at the picture's size.
        QCOMPARE(at(QPoint(74, 80 + request->additSize.height() / 2)), faceColour(30));
        QVERIFY(facesAsked.contains(places[0].size() * scale));
        // The spread's name in the label's colour.
        bool named = false;
        for (int y = 10 * scale; y < 40 * scale && !named; ++y)
            for (int x = 10 * scale; x < 128 * scale && !named; ++x)
                named =
                    picture.pixelColor(x, y).blue() > 150 && picture.pixelColor(x, y).red() < 80;
        QVERIFY(named);
    }

    void noSpreadNoPicture() {
        QTemporaryDir dir;
        ProgramState st = tableWithReading(dir.path());
        readingOf(st).controls.spreadAreaShown = false;
        FakePictureDialogs dialogs;
        PictureExport exporter(st, dialogs, [this] { return sources(); }, {});
        exporter.exportPicture();
        exporter.copyPicture();
        QCOMPARE(dialogs.messages, QStringList(2, numbered(Text::NoSpreadForPicture)));
        QVERIFY(dialogs.requests.isEmpty());
        QVERIFY(dialogs.clipboard.isNull());
    }

    void savedAndCopied() {
        QTemporaryDir dir;
        ProgramState st = tableWithReading(dir.path());
        createWorkFolders(st.folders);
        FakePictureDialogs dialogs;
        PictureExport exporter(
            st, dialogs, [this] { return sources(); }, [] { return QStringLiteral("13/12/2026"); });
        const QString saved = st.folders.saved();

        // The name offered; the ending is added when the name chosen lacks it.
        dialogs.answer = PictureDialogs::PictureFile{saved + "/mine", false};
        exporter.exportPicture();
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].name, QStringLiteral("13.12.2026 - Three in a row.png"));
        QCOMPARE(dialogs.requests[0].folder, saved + u'/');
        const QImage screen(saved + "/mine.png");
        QVERIFY(!screen.isNull());

        dialogs.answer = PictureDialogs::PictureFile{saved + "/print.PNG", true};
        exporter.exportPicture();
        QCOMPARE(QImage(saved + "/print.PNG").size(), screen.size() * 2);

        dialogs.answer = PictureDialogs::PictureFile{dir.path() + "/no such folder/x.png", false};
        exporter.exportPicture();
        // The message names the file, and what the system said.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].startsWith(numbered(Text::PictureNotWritten) + u'\n' +
                                               dir.path() + "/no such folder/x.png\n"));

        exporter.copyPicture();
        QCOMPARE(dialogs.clipboard.size(), screen.size());
    }
};

QTEST_MAIN(TestTablePicture)
#include "tst_tablepicture.moc"
