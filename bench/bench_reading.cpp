// Opening a saved reading of 79 positions in the real window (offscreen or on a display), from
// the file to the full table with every card face up, beside decoding the same 79 pictures at
// the same size in the same run. The picture cache is emptied before every run.
//   bench_reading <deck folder> [runs]
// The deck folder holds 0.jpg .. 77.jpg (a generated deck or scans); a 79th card is made from
// 0.jpg when the deck has none, so that the reading can hold 79 cards.
#include "Median.h"
#include "core/app/ProgramState.h"
#include "core/app/SavedReadings.h"
#include "core/deck/PictureCache.h"
#include "core/output/ReadingFile.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using bench::median;

void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
}

// 79 positions in rows of ten.
QByteArray spread79() {
    QByteArray text = "79\n";
    for (int i = 0; i < 79; ++i)
        text += QStringLiteral("%1,%2,Position %3\n")
                    .arg(i % 10 * 100)
                    .arg(i / 10 * 160)
                    .arg(i + 1)
                    .toUtf8();
    return text;
}

// A reading of every card: the row in a shuffled order, every card laid, every third reversed.
core::ReadingRecord reading79() {
    core::ReadingRecord r;
    r.positionCount = 79;
    r.spread = QStringLiteral("All79");
    r.deck = QStringLiteral("Bench");
    r.cardsInPlay = 79;
    r.useReversed = true;
    std::vector<int> order(79);
    for (int i = 0; i < 79; ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(79));
    for (int i = 0; i < 79; ++i) {
        r.row.append({order[i], i % 3 == 0});
        r.positions.append({order[(i * 7) % 79], false});
    }
    r.comment = QStringLiteral("A reading of every card.");
    return r;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_reading <deck folder> [runs]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 11;
    const QDir scans(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    const QString deck = dir.filePath("Pics/Bench");
    QDir().mkpath(deck);
    for (int n = 0; n < 79; ++n) {
        const QString own = scans.absoluteFilePath(QStringLiteral("%1.jpg").arg(n));
        QFile::link(QFile::exists(own) ? own : scans.absoluteFilePath("0.jpg"),
                    deck + QStringLiteral("/%1.jpg").arg(n));
    }
    QFile::link(QCoreApplication::applicationDirPath() + "/../bin/Langs", dir.filePath("Langs"));
    QDir().mkpath(dir.filePath("Spreads"));
    QDir().mkpath(dir.filePath("Saved"));
    writeText(dir.filePath("Spreads/All79.spread"), spread79());
    writeText(dir.filePath("settings.reg"),
              "\"DeckName\"=\"Bench\"\n\"cutdeck\"=\"no\"\n\"language\"=\"English\"\n");
    const QString file = dir.filePath("Saved/all79.reading");
    if (!core::writeReadingFile(file, reading79())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }

    ui::TForm1::Options options;
    options.tarotDir = dir.path();
    options.settingsFile = dir.filePath("settings.reg");
    options.screen = QRect(0, 0, 1280, 1024);
    ui::TForm1 table(options);
    table.show();
    auto& st = table.state();
    if (st.numberofextracards != 1) {
        std::fprintf(stderr, "the bench deck has no 79th card\n");
        return 1;
    }

    std::vector<double> open, decode;
    for (int r = 0; r < runs; ++r) {
        table.pictures().clear();
        QElapsedTimer t;
        t.start();
        const bool opened = table.readings().openReading(file);
        table.canvas()->repaint();
        table.screen().ScrollBox1->repaint();
        open.push_back(t.nsecsElapsed() / 1e6);
        int faceUp = 0;
        for (int i = 0; i < st.reading().spp.count(); ++i)
            faceUp += st.reading().spp.laid[i].opened &&
                      !table.screen().ScrollBox1->crdbmp[i]->pixmap().isNull();
        if (!opened || faceUp != 79) {
            std::fprintf(stderr, "the reading did not open whole (%d face up)\n", faceUp);
            return 1;
        }

        // The same pictures at the same sizes, decoded one after the other.
        std::vector<std::pair<QString, QSize>> pictures;
        for (int i = 0; i < 79; ++i)
            pictures.emplace_back(
                st.folders.cardPicture(st.DeskName, st.reading().spp.laid[i].card),
                table.screen().ScrollBox1->crdbmp[i]->size());
        QElapsedTimer d;
        d.start();
        for (const auto& [path, size] : pictures)
            (void)core::decodePicture(path, size);
        decode.push_back(d.nsecsElapsed() / 1e6);
    }
    const double o = median(open);
    const double d = median(decode);
    std::printf("opening a 79-position reading, file to every card face up: median %.2f ms\n", o);
    std::printf("decoding the same 79 pictures at the same size: median %.2f ms\n", d);
    std::printf("ratio %.2f\n", o / d);
    return 0;
}
