/*
 * Tests deck import from file names through to a written deck: reading card names alone and as a
 * set, the plan that places pictures into card slots, the pictures made for import, writing the
 * deck into a Pics folder, the dialog, and the command line. Helpers build folders of small
 * pictures in which each card has a flat colour of its own. cardOfPicture finds that colour again
 * in a written JPEG, so a test can check which source picture ended up in which slot. planOf
 * builds a plan from bare file names, with no files on disk, so those tests depend only on name
 * recognition.
 */
#include "DeckNames.h"
#include "TestSupport.h"
#include "core/app/DeckImport.h"
#include "core/deck/CardNames.h"
#include "core/deck/DeckImportPlan.h"
#include "core/deck/DeckImportWriter.h"
#include "core/lang/InterfaceTexts.h"
#include "platform/PictureDecoder.h"
#include "ui/deck/ImportDeckDialog.h"
#include "ui/deck/ImportTiles.h"

#include <QBuffer>
#include <QDropEvent>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace core;
using testsupport::writeFile;

namespace {

// Every card's picture has a colour of its own, so that a written deck shows which picture
// became which card.
QColor cardColour(int card) {
    // For example, card 0 gets (0, 40, 100) and card 1 gets (37, 131, 153); each channel wraps at
    // 256.
    return QColor((card * 37) % 256, (card * 91 + 40) % 256, (card * 53 + 100) % 256);
}

// Encodes one flat-filled image in memory in the given Qt format at quality 95. The result of save
// is not checked, so an unsupported format gives an empty array.
QByteArray pictureBytes(const QColor& colour, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// The card whose colour the picture has, judged by its middle.
int cardOfPicture(const QString& path) {
    // Returns -1 when the file does not decode, so a missing or broken written picture fails the
    // comparison instead of matching a card.
    const QImage image = platform::decodePictureFile(path);
    if (image.isNull()) return -1;
    // Picks the card whose colour is nearest the middle pixel by squared RGB distance. JPEG drift
    // of a few levels in a flat picture still matches the right card.
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    int best = -1;
    // The largest possible distance is 3 × 255² = 195075, well below 2³⁰, so card 0 always
    // replaces this starting value.
    int bestDistance = 1 << 30;
    for (int card = 0; card < FullDeckCount; ++card) {
        const QColor k = cardColour(card);
        const int d = (c.red() - k.red()) * (c.red() - k.red()) +
                      (c.green() - k.green()) * (c.green() - k.green()) +
                      (c.blue() - k.blue()) * (c.blue() - k.blue());
        if (d < bestDistance) {
            bestDistance = d;
            best = card;
        }
    }
    return best;
}

// A folder of the 78 cards under the usual names, JPEG and PNG mixed, and a back.
void writeDeckFolder(const QString& dir, const QList<int>& leaveOut = {}) {
    for (int card = 0; card < FullDeckCount; ++card) {
        if (leaveOut.contains(card)) continue;
        // Cards 0, 3, 6 and so on are written as PNG and the rest as JPEG, so both decoders are
        // exercised.
        const bool png = card % 3 == 0;
        writeFile(dir + u'/' + decknames::conventionalName(card) + (png ? ".png" : ".jpg"),
                  pictureBytes(cardColour(card), QSize(24, 40), png ? "PNG" : "JPG"));
    }
    // The back is always a dark-blue PNG of the same 24×40 size.
    writeFile(dir + "/back.png", pictureBytes(Qt::darkBlue, QSize(24, 40), "PNG"));
}

// Lists only the entries whose names begin with a dot, so tests can check that writing a deck
// leaves no hidden entries behind.
QStringList hiddenEntries(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}

// Each picture gets the same text as path and file name, plus a nominal 10×10 size. No file is
// read, so placement comes from the names alone.
DeckImportPlan planOf(const QStringList& fileNames) {
    QList<ImportPicture> pictures;
    for (const QString& name : fileNames) {
        ImportPicture p;
        p.path = p.fileName = name;
        p.size = QSize(10, 10);
        pictures << p;
    }
    return DeckImportPlan::fromPictures(pictures);
}

} // namespace

class TestDeckImport : public QObject {
    Q_OBJECT

private slots:
    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("card"); // -1 unknown, -2 the back
        const struct {
            const char* name;
            int card;
        } rows[] = {
            // The Major Arcana by number, with any prefix, or by name in any language.
            {"0", 0},
            {"00-the-fool", 0},
            {"ar01", 1},
            {"major_05", 5},
            {"m12", 12},
            {"RWS_Tarot_08_Strength", 8},
            {"08-justice", 11}, // the name says more than the number
            {"XIX. Le Soleil", 19},
            {"xvii", 17},
            {"The High Priestess", 2},
            {"Wheel of Fortune", 10},
            {"hanged-man", 12},
            {"judgment", 20},
            {"Der Gehängte", 12},
            {"maessigkeit", 14},
            {"Верховная жрица", 2},
            {"Влюблённые", 6},
            {"La Maison Dieu", 16},
            {"El Loco", 0},
            // The Minor Arcana by suit and rank, either way round.
            {"wands-ace", 22},
            {"Ace of Wands", 22},
            {"cups_page", 46},
            {"Swords 10", 59},
            {"10 of cups", 45},
            {"cups 1", 36},
            {"cups01", 36},
            {"pentacles-king", 77},
            {"coins_14", 77},
            {"Princess of Disks", 74},
            {"Prince of Swords", 61},
            {"Queen of Hearts", 48},
            {"jack of clubs", 32},
            {"Six d’Épées", 55},
            {"Königin der Kelche", 48},
            {"Koenig der Staebe", 35},
            {"Sota de Oros", 74},
            {"Туз Жезлов", 22},
            {"Десятка Кубков", 45},
            {"w01", 22},
            {"c14", 49},
            {"23-wands-ace", 22}, // the rank word says more than a number
            {"Dos de Copas", 37},
            {"Reine de Deniers", 76},
            {"Königin der Münzen", 76},
            {"Королева Кубков", 48},
            // The back and the extra card.
            {"back", -2},
            {"card-back", -2},
            {"dos", -2},
            {"Rueckseite", -2},
            {"рубашка", -2},
            {"78", 78},
            {"extra", 78},
            // Near misses.
            {"king", -1},    // a rank without its suit
            {"cups", -1},    // a suit without its rank
            {"cups 15", -1}, // no such rank
            {"wands-cups-ace", -1},
            {"fool-magician", -1},
            {"img_1234", -1},
            {"scan 2 4", -1},
            {"cover", -1},
        };
        // The row's name is also the test's data tag, which is why a duplicate name here would
        // clash.
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromUtf8(row.name) << row.card;
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(int, card);
        // An expected -1 means Unknown and -2 means Back; any other value must be a Card with that
        // exact slot.
        const CardName n = recogniseCardName(name);
        if (card == -1) {
            QCOMPARE(n.kind, CardName::Kind::Unknown);
        } else if (card == -2) {
            QCOMPARE(n.kind, CardName::Kind::Back);
        } else {
            QCOMPARE(n.kind, CardName::Kind::Card);
            QCOMPARE(n.card, card);
        }
    }

    // What all names of a folder share says nothing, and a folder numbered from 1 to 78 counts
    // from one.
    void namesReadTogether_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("cards"); // the slot of each file, -1 when not placed
        // The shared "set2_" is ignored, so "05" gives slot 5 and "cups_ace" gives 36.
        QTest::newRow("shared prefix")
            << QStringList{"set2_05.jpg", "set2_06.jpg", "set2_cups_ace.png"}
            << QList<int>{5, 6, 36};
        QTest::newRow("shared suffix")
            << QStringList{"05_v2.jpg", "cups-01_v2.jpg"} << QList<int>{5, 36};
        // A lone file has nothing to compare with, so its prefix stays and the name is not
        // recognised.
        QTest::newRow("alone") << QStringList{"set2_05.jpg"} << QList<int>{-1};
        QStringList fromOne;
        QList<int> cards;
        // With all of 1 to 78 present, the numbering counts from one: "1.jpg" goes to slot 0 and
        // "78.jpg" to slot 77.
        for (int n = 1; n <= 78; ++n) {
            fromOne << QString::number(n) + ".jpg";
            cards << n - 1;
        }
        QTest::newRow("counted from one") << fromOne << cards;
        // Without 78 they are the program's own numbers.
        fromOne.removeLast();
        cards.clear();
        for (int n = 1; n <= 77; ++n)
            cards << n;
        QTest::newRow("own numbers") << fromOne << cards;
    }
    void namesReadTogether() {
        QFETCH(QStringList, files);
        QFETCH(QList<int>, cards);
        const DeckImportPlan plan = planOf(files);
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(plan.slotOf(i), cards[i]);
    }

    // "0.jpg" and "00-the-fool.png" both claim card 0, so both are marked SameCard and neither is
    // placed. "1.jpg" is placed normally, which is why only pictures 0 and 1 are left unplaced.
    void twoPicturesForOneCardPlaceNeither() {
        DeckImportPlan plan = planOf({"0.jpg", "00-the-fool.png", "1.jpg"});
        QCOMPARE(plan.pictureAt(0), -1);
        QCOMPARE(plan.pictures()[0].problem, ImportPicture::Problem::SameCard);
        QCOMPARE(plan.pictures()[1].problem, ImportPicture::Problem::SameCard);
        QCOMPARE(plan.pictures()[1].claimed, 0);
        QCOMPARE(plan.unplaced(), (QList<int>{0, 1}));
        QVERIFY(plan.missingCards().contains(0));
        // Placing one of the rivals by hand puts it in slot 0; the other stays in the list.
        plan.place(1, 0);
        QCOMPARE(plan.pictureAt(0), 1);
        QCOMPARE(plan.unplaced(), QList<int>{0});
    }

    // At the start, picture 0 is in slot 0, picture 1 is in slot 1, and "cover.jpg" is unplaced.
    void placingMovesAndSwaps() {
        DeckImportPlan plan = planOf({"0.jpg", "1.jpg", "cover.jpg"});
        plan.place(0, 1); // onto a placed picture: the two change places
        QCOMPARE(plan.pictureAt(1), 0);
        QCOMPARE(plan.pictureAt(0), 1);
        plan.place(2, 0); // from the list: what was there goes back to the list
        QCOMPARE(plan.pictureAt(0), 2);
        QCOMPARE(plan.unplaced(), QList<int>{1});
        plan.unplace(2);
        QCOMPARE(plan.pictureAt(0), -1);
        plan.place(1, DeckImportPlan::BackSlot);
        QCOMPARE(plan.pictureAt(DeckImportPlan::BackSlot), 1);
        // Marking a picture unreadable takes it out of its slot, here the back, and later place
        // calls ignore it.
        plan.markUnreadable(1);
        QCOMPARE(plan.pictureAt(DeckImportPlan::BackSlot), -1);
        plan.place(1, 5); // an unreadable picture stays out
        QCOMPARE(plan.pictureAt(5), -1);
    }

    // The hidden ".3.jpg" and the non-picture "4.txt" are skipped, and the rest are listed in name
    // order. "1.jpg" and "2.jpg" match cards 1 and 2 by name but stay unplaced because of their
    // problems.
    void folderPictures() {
        QTemporaryDir dir;
        const QString d = dir.path();
        writeFile(d + "/0.png", pictureBytes(Qt::red, QSize(20, 30), "PNG"));
        writeFile(d + "/Swords 10.JPG", pictureBytes(Qt::red, QSize(20, 30), "JPG"));
        writeFile(d + "/1.jpg", "not a picture at all");
        // A real JPEG whose header claims a 20000×20000 frame; it is refused as TooLarge rather
        // than decoded.
        writeFile(d + "/2.jpg", testsupport::withFrameSize(testsupport::jpegBytes(), 20000, 20000));
        writeFile(d + "/.3.jpg", pictureBytes(Qt::red, QSize(20, 30), "JPG"));
        writeFile(d + "/4.txt", "a meaning");
        const DeckImportPlan plan = DeckImportPlan::fromFolder(d);
        QStringList names;
        for (const ImportPicture& p : plan.pictures())
            names << p.fileName;
        QCOMPARE(names, (QStringList{"0.png", "1.jpg", "2.jpg", "Swords 10.JPG"}));
        QCOMPARE(plan.pictureAt(0), 0);
        // "Swords 10" is slot 59 by name, and it is the fourth listed picture, index 3.
        QCOMPARE(plan.pictureAt(59), 3);
        QCOMPARE(plan.pictures()[1].problem, ImportPicture::Problem::Unreadable);
        QCOMPARE(plan.pictures()[2].problem, ImportPicture::Problem::TooLarge);
        QCOMPARE(plan.pictureAt(1), -1);
        QCOMPARE(plan.pictureAt(2), -1);
    }

    // Whatever Qt's picture readers take, WebP among them when its plugin is installed.
    void webpPictures() {
        // Writing WebP needs the plugin, so the test is skipped rather than failed where it is
        // absent.
        if (!QImageWriter::supportedImageFormats().contains("webp"))
            QSKIP("Qt's WebP plugin is not installed (qt6-image-formats-plugins)");
        QTemporaryDir dir;
        writeFile(dir.path() + "/Wands 3.webp",
                  pictureBytes(cardColour(24), QSize(40, 60), "WEBP"));
        const DeckImportPlan plan = DeckImportPlan::fromFolder(dir.path());
        QCOMPARE(plan.pictureAt(24), 0);
        // The WebP is converted to a JPEG and keeps its 40×60 size, since it is under the height
        // limit.
        const auto jpeg = importedPicture(plan.pictures()[0].path);
        QVERIFY(jpeg && platform::isJpegData(*jpeg));
        QCOMPARE(platform::decodePictureData(*jpeg).size(), QSize(40, 60));
    }

    void importedPictures() {
        QTemporaryDir dir;
        const QString d = dir.path();
        // A JPEG low enough is kept as it is; anything else becomes a JPEG at most 1200 high.
        const QByteArray small = pictureBytes(Qt::red, QSize(30, 50), "JPG");
        writeFile(d + "/small.jpg", small);
        // A JPEG under the limit comes back byte for byte as it was read.
        QCOMPARE(importedPicture(d + "/small.jpg"), small);
        writeFile(d + "/tall.png", pictureBytes(Qt::green, QSize(60, 1500), "PNG"));
        const auto tall = importedPicture(d + "/tall.png");
        QVERIFY(tall && platform::isJpegData(*tall));
        // 60×1500 scaled to a height of 1200 keeps the aspect: 60 × 1200 / 1500 = 48.
        QCOMPARE(platform::decodePictureData(*tall).size(), QSize(48, 1200));
        writeFile(d + "/tall.jpg", pictureBytes(Qt::blue, QSize(300, 2500), "JPG"));
        const auto tallJpeg = importedPicture(d + "/tall.jpg");
        QVERIFY(tallJpeg);
        // A JPEG over the limit is also re-encoded: 300 × 1200 / 2500 = 144.
        QCOMPARE(platform::decodePictureData(*tallJpeg).size(), QSize(144, 1200));
        // Transparency turns white, not black.
        QImage clear(20, 20, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        clear.save(d + "/clear.png");
        const QImage flat = platform::decodePictureData(*importedPicture(d + "/clear.png"));
        // A fully transparent PNG must come out near white, with lightness above 240.
        QVERIFY(flat.pixelColor(10, 10).lightness() > 240);
        // A picture whose data is damaged after a good header.
        writeFile(d + "/cut.png", pictureBytes(Qt::red, QSize(200, 200), "PNG").left(60));
        // Only the first 60 bytes are kept, so the header reads but the data does not, and the
        // result is empty.
        QVERIFY(!importedPicture(d + "/cut.png"));
    }

    void writesTheDeck() {
        QTemporaryDir dir;
        const QString source = dir.path() + "/scans";
        const QString pics = dir.path() + "/Pics";
        writeDeckFolder(source);
        const DeckImportPlan plan = DeckImportPlan::fromFolder(source);
        QVERIFY(plan.complete());
        ImportProgress progress;
        const ImportOutcome outcome =
            writeImportedDeck(plan, pics, QStringLiteral("Mine"), false, &progress);
        QVERIFY(outcome.ok());
        // 78 cards plus the back make 79 written pictures, and progress counts each one.
        QCOMPARE(progress.done.load(), 79);
        for (int card = 0; card < FullDeckCount; ++card)
            QCOMPARE(cardOfPicture(pics + QStringLiteral("/Mine/%1.jpg").arg(card)), card);
        QVERIFY(QFileInfo::exists(pics + "/Mine/back.jpg"));
        QCOMPARE(QDir(pics + "/Mine").entryList(QDir::Files).size(), 79);
        QVERIFY(hiddenEntries(pics).isEmpty());
    }

    void refusedImports() {
        QTemporaryDir dir;
        const QString source = dir.path() + "/scans";
        const QString pics = dir.path() + "/Pics";
        writeDeckFolder(source);
        // An existing deck "Old" with one file, which every refused import below must leave
        // untouched.
        writeFile(pics + "/Old/0.jpg", "old");
        const DeckImportPlan plan = DeckImportPlan::fromFolder(source);
        using Failure = ImportOutcome::Failure;

        // These names are refused even with replace set: empty, parent links, a name starting with
        // a dot, and a nested path.
        for (const QString& name : {QString(), QStringLiteral(".."), QStringLiteral("../Old"),
                                    QStringLiteral(".hidden"), QStringLiteral("a/b")})
            QCOMPARE(writeImportedDeck(plan, pics, name, true).failure, Failure::BadName);
        // The name is already taken and replace is false.
        QCOMPARE(writeImportedDeck(plan, pics, "Old", false).failure, Failure::Exists);
        ImportProgress cancelled;
        // Cancellation is set before the call, so writing stops before the deck is changed.
        cancelled.cancelled = true;
        QCOMPARE(writeImportedDeck(plan, pics, "Old", true, &cancelled).failure,
                 Failure::Cancelled);
        QCOMPARE(writeImportedDeck(planOf({"0.jpg"}), pics, "New", false).failure,
                 Failure::Incomplete);

        // A picture that turns out broken while it is written: nothing is left behind.
        const QString damaged = dir.path() + "/damaged";
        writeDeckFolder(damaged);
        const QByteArray whole = pictureBytes(Qt::red, QSize(20, 4000), "JPG");
        // A tall JPEG cut to three quarters of its bytes. Its name still places it in a slot, and
        // the failure shows up only while the deck is written.
        writeFile(damaged + "/Swords 3.jpg", whole.left(whole.size() * 3 / 4));
        const ImportOutcome broken =
            writeImportedDeck(DeckImportPlan::fromFolder(damaged), pics, "Old", true);
        QCOMPARE(broken.failure, Failure::Unreadable);
        // The failure names the picture that broke.
        QVERIFY(broken.file.endsWith("Swords 3.jpg"));

        // The old deck stays whole through all of that.
        QCOMPARE(QDir(pics).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Old"});
        QCOMPARE(QDir(pics + "/Old").entryList(QDir::Files), QStringList{"0.jpg"});

        // Replaced once the new deck is complete.
        QVERIFY(writeImportedDeck(plan, pics, "Old", true).ok());
        QCOMPARE(QDir(pics + "/Old").entryList(QDir::Files).size(), 79);
        QCOMPARE(cardOfPicture(pics + "/Old/0.jpg"), 0);
        QVERIFY(hiddenEntries(pics).isEmpty());
    }

    // The dialog: a picture dropped on a card takes its place there, and Import writes the deck
    // once every card has one.
    void dialogPlacesDroppedPictures() {
        QTemporaryDir dir;
        const QString source = dir.path() + "/scans";
        // Card 22, the Ace of Wands, is left out, and its colour is given to a file whose name is
        // not recognised. That picture ends up in the list instead of a slot.
        writeDeckFolder(source, {22});
        writeFile(source + "/IMG_0042.jpg", pictureBytes(cardColour(22), QSize(24, 40), "JPG"));
        ui::ImportDeckDialog::Request r;
        r.plan = DeckImportPlan::fromFolder(source);
        r.slotTitles = QStringList(DeckImportPlan::SlotCount, QStringLiteral("card"));
        r.name = QStringLiteral("Mine");
        r.picsFolder = dir.path() + "/Pics";
        // With numbered texts, each label reads "T" followed by its Text value, so the comparisons
        // below can name the text used.
        const InterfaceTexts texts(testsupport::numberedTexts());
        ui::ImportDeckDialog dialog(std::move(r), texts);
        dialog.show();
        QVERIFY(!dialog.importButton->isEnabled());
        QVERIFY(dialog.missingLabel->text().startsWith("T" +
                                                       QString::number(int(Text::ImportMissing))));
        // The unrecognised picture is the only one in the list.
        QCOMPARE(dialog.pictureList->count(), 1);

        int unknown = -1;
        for (int i = 0; i < dialog.plan().pictures().size(); ++i)
            if (dialog.plan().pictures()[i].fileName == "IMG_0042.jpg") unknown = i;
        // Delivered as a drag ends over the card (the application hands drops on only while a
        // drag is under way).
        const auto drop = [](QObject* tile, int picture) {
            // The mime data comes from importPictureMime, and the drop event is sent straight to
            // the tile's event().
            std::unique_ptr<QMimeData> mime(ui::importPictureMime(picture));
            QDropEvent event(QPointF(5, 5), Qt::MoveAction, mime.get(), Qt::LeftButton,
                             Qt::NoModifier);
            tile->event(&event);
        };
        drop(dialog.tiles[22], unknown);
        QCOMPARE(dialog.plan().pictureAt(22), unknown);
        QCOMPARE(dialog.pictureList->count(), 0);
        QCOMPARE(dialog.missingLabel->text(), "T" + QString::number(int(Text::ImportAllPlaced)));
        // Dropped back on the list, and on the card again.
        emit dialog.pictureList->dropped(unknown);
        QCOMPARE(dialog.plan().pictureAt(22), -1);
        drop(dialog.tiles[22], unknown);

        // A blank name keeps Import disabled even though every card is placed.
        dialog.nameEdit->setText(QStringLiteral("  "));
        QVERIFY(!dialog.importButton->isEnabled());
        dialog.nameEdit->setText(QStringLiteral("Mine"));
        QVERIFY(dialog.importButton->isEnabled());
        dialog.importButton->click();
        // Polls for up to 20 s until the dialog is accepted after the click.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 20000);
        QCOMPARE(dialog.importedName(), QStringLiteral("Mine"));
        QCOMPARE(cardOfPicture(dir.path() + "/Pics/Mine/22.jpg"), 22);
    }

    // The command line, as a script uses it: the program in a folder of its own, so that the
    // deck lands there.
    void commandLine() {
        QTemporaryDir dir;
        const QString program = dir.path() + "/program";
        QVERIFY(QDir().mkpath(program + "/Pics"));
        // The built program and the English card names are copied beside an empty Pics folder.
        QVERIFY(QFile::copy(QStringLiteral(QUORVANE_BIN_DIR) + "/quorvane", program + "/quorvane"));
        QVERIFY(QFile::setPermissions(program + "/quorvane",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(program + "/Langs/English"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVANE_DATA_DIR) + "/Langs/English/Cards.lng",
                            program + "/Langs/English/Cards.lng"));
        // Runs the program for up to 60 s. It returns the exit code, or -1 if the program did not
        // exit normally, and stores stderr when asked.
        const auto run = [&](const QStringList& args, QString* err = nullptr) {
            QProcess p;
            p.setProgram(program + "/quorvane");
            p.setArguments(args);
            p.start();
            p.waitForFinished(60000);
            if (err) *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };

        const QString incomplete = dir.path() + "/incomplete";
        writeDeckFolder(incomplete, {22});
        QString err;
        // A folder without card 22 exits with 1, names the missing card on stderr, and leaves Pics
        // empty.
        QCOMPARE(run({"--import-deck", incomplete, "Mine"}, &err), 1);
        QVERIFY2(err.contains("Ace of Wands"), qPrintable(err));
        QCOMPARE(QDir(program + "/Pics")
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());

        const QString complete = dir.path() + "/complete";
        writeDeckFolder(complete);
        QCOMPARE(run({"--import-deck", complete, "Mine"}, &err), 0);
        for (int card = 0; card < FullDeckCount; ++card)
            QCOMPARE(cardOfPicture(program + QStringLiteral("/Pics/Mine/%1.jpg").arg(card)), card);
        // A second import under the same name exits with 1 unless --replace is given.
        QCOMPARE(run({"--import-deck", complete, "Mine"}, &err), 1); // there already
        QCOMPARE(run({"--import-deck", complete, "Mine", "--replace"}), 0);
        // A name that climbs out of Pics is refused, and nothing is made beside the program.
        QCOMPARE(run({"--import-deck", complete, "../Escaped"}), 1);
        QVERIFY(!QFileInfo::exists(program + "/Escaped"));
    }
};

// Runs the test with a full application object, which the dialog test needs for its widgets.
QTEST_MAIN(TestDeckImport)
#include "tst_deckimport.moc"
