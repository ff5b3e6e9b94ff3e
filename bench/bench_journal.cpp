// The journal of readings in the real window (offscreen or on a display): from Ctrl+J to the
// list painted with every reading, with no index kept yet (cold) and with the index of the run
// before (warm); and typing a word into the search field with the list and a chart showing,
// each key to the window painted again.
//   bench_journal [readings ...] [runs]
// Readings are written once per count into a folder of their own: several spreads and both
// decks, comments of a few lines, over two years. "Cold" means the program's index is gone; the
// files themselves may still be in the system's page cache, as after any recent use.
#include "BenchSupport.h"
#include "Median.h"
#include "core/journal/JournalIndex.h"
#include "core/output/ReadingFile.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"
#include "ui/app/MainMenu.h"
#include "ui/app/TableFrm.h"
#include "ui/journal/JournalModel.h"
#include "ui/journal/JournalWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

using bench::median;

const QStringList comments = {
    "Will the new job work out?\nThe Tower in the past: the old post had to go.",
    "Relationship: calm, slow; wait until spring.",
    "Money this quarter",
    "",
    "Health: listen to the body, rest more.\nAsked again a week later.\nSame answer.",
};

// `count` readings of the shipped spreads, in `saved`.
void writeReadings(const core::ProgramFolders& folders, const QString& saved, int count) {
    const QStringList spreads = {"Celtic Cross", "Horseshoe",           "Past Present Future",
                                 "Single Card",  "Seven Cards Ellipse", "Relationship"};
    QList<int> positions;
    for (const QString& name : spreads) {
        const auto lines =
            core::readTextLines(folders.spreadFile(QStringLiteral("English"), name), 1 << 20);
        positions << (lines && !lines->isEmpty() ? lines->first().toInt() : 3);
    }
    QRandomGenerator random(24);
    QDateTime when(QDate(2024, 1, 1), QTime(9, 0));
    const qint64 step = 2 * 365 * 24 * 3600 / count;
    for (int n = 0; n < count; ++n) {
        const int s = random.bounded(int(spreads.size()));
        core::ReadingRecord r;
        r.positionCount = positions[s];
        r.spread = spreads[s];
        r.deck = n % 5 == 3 ? "Quillmere" : "Velloran";
        r.cardsInPlay = r.deck == "Quillmere" ? 79 : 78;
        std::vector<int> deck(size_t(r.cardsInPlay));
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        for (int card : deck)
            r.row.append({card, random.bounded(3) == 0});
        for (int i = 0; i < r.positionCount; ++i)
            r.positions.append(r.row[i]);
        r.comment = comments[n % comments.size()];
        r.comment.replace("\n", "\r\n");
        const QString path = saved + QStringLiteral("/%1 - %2.reading").arg(n).arg(spreads[s]);
        if (!core::writeReadingFile(path, r)) qFatal("cannot write %s", qPrintable(path));
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(when, QFileDevice::FileModificationTime);
        when = when.addSecs(step);
    }
}

// A program just started, then Ctrl+J to the list painted with `count` rows; milliseconds.
double openJournal(const ui::TForm1::Options& options, int count) {
    ui::TForm1 w(options);
    w.show();
    bench::wait(100);
    QElapsedTimer t;
    t.start();
    w.mainMenu().action(ui::Command::Journal)->trigger();
    const double shown = t.nsecsElapsed() / 1e6;
    ui::JournalWindow* journal = w.journal();
    bench::waitUntil([&] { return !journal->loading() && journal->model()->rowCount() == count; });
    const double listed = t.nsecsElapsed() / 1e6;
    journal->repaint();
    if (qEnvironmentVariableIsSet("BENCH_STEPS"))
        std::printf("  window up %.1f ms, list filled %.1f ms, painted %.1f ms\n", shown, listed,
                    t.nsecsElapsed() / 1e6);
    return t.nsecsElapsed() / 1e6;
}

// The longest time one key of `word` holds the window, from the key to the window painted; and
// the longest a chart takes to follow once typing pauses.
std::pair<double, double> typeInto(ui::JournalWindow* journal, const QString& word) {
    double longestKey = 0, longestChart = 0;
    QLineEdit* field = journal->searchField();
    field->setFocus();
    for (QChar c : word) {
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        // What the key changed is painted as the window would paint it.
        QApplication::processEvents();
        longestKey = std::max(longestKey, t.nsecsElapsed() / 1e6);
    }
    // The chart follows after a pause in typing; its drawing is the next stall.
    bench::wait(300);
    for (int tab = 1; tab <= 3; ++tab) {
        QElapsedTimer t;
        t.start();
        journal->tabs()->setCurrentIndex(tab);
        journal->repaint();
        longestChart = std::max(longestChart, t.nsecsElapsed() / 1e6);
    }
    journal->tabs()->setCurrentIndex(0);
    field->clear();
    return {longestKey, longestChart};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::vector<int> counts;
    int runs = 5;
    for (int i = 1; i < argc; ++i)
        counts.push_back(QByteArray(argv[i]).toInt());
    if (counts.size() > 1) {
        runs = counts.back();
        counts.pop_back();
    }
    if (counts.empty()) counts = {1000, 10000};

    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    for (int count : counts) {
        QTemporaryDir home;
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        const core::ProgramFolders folders(QDir::cleanPath(bin), home.filePath("user"),
                                           home.filePath("cache"));
        QDir().mkpath(home.filePath("user/Saved"));
        writeReadings(folders, home.filePath("user/Saved"), count);
        const QString cache = core::journalCacheFile(folders.savedFolders());

        QTemporaryDir settings;
        ui::TForm1::Options options;
        options.folders = folders;
        options.settingsFile = settings.filePath("Tarot.reg");

        std::vector<double> cold, warm;
        for (int run = 0; run < runs; ++run) {
            QFile::remove(cache);
            cold.push_back(openJournal(options, count));
            warm.push_back(openJournal(options, count));
        }
        ui::TForm1 w(options);
        w.show();
        bench::wait(200);
        std::printf("%d readings: Ctrl+J to the list painted, median of %d: cold index %.1f ms, "
                    "warm index %.1f ms\n",
                    count, runs, median(cold), median(warm));

        w.mainMenu().action(ui::Command::Journal)->trigger();
        ui::JournalWindow* journal = w.journal();
        bench::waitUntil(
            [&] { return !journal->loading() && journal->model()->rowCount() == count; });
        std::vector<double> keys, charts;
        for (int run = 0; run < runs; ++run) {
            const auto [key, chart] = typeInto(journal, QStringLiteral("tower"));
            keys.push_back(key);
            charts.push_back(chart);
        }
        std::printf("%d readings: typing \"tower\", the longest key to the window painted: median "
                    "%.1f ms; a chart following the filter: median %.1f ms\n",
                    count, median(keys), median(charts));
        journal->close();
    }
    return 0;
}
