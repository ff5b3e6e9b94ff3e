// The card meaning window: from the click on a face-up card to the window painted, beside a
// full-size decode of that card's picture in the same run.
//   bench_meaning <deck folder> [runs]
// The deck folder holds 0.jpg .. 77.jpg (a generated deck or scans). Each run opens another
// card, so the picture cache never helps; even runs open the card reversed.
#include "BenchSupport.h"
#include "Median.h"
#include "ReadingForTests.h"
#include "core/app/ProgramState.h"
#include "core/util/TextLimits.h"
#include "platform/JpegDecoder.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/meanings/ShowForm.h"
#include "ui/spreads/PositionImage.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;

void click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_meaning <deck folder> [runs]\n");
        return 2;
    }
    const int runs = std::clamp(argc > 2 ? std::atoi(argv[2]) : 21, 1, 78);
    const QString deck = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const bench::BenchFolder dir(deck);
    {
        QFile s(dir.spread("One"));
        s.open(QIODevice::WriteOnly);
        s.write("1\n0,0,The heart of the matter\n");
    }

    ui::TForm1::Options options;
    options.tarotDir = dir.path();
    options.settingsFile = dir.settings();
    ui::TForm1 table(options);
    table.show();
    bench::waitUntil([&] { return table.isVisible(); });
    auto& st = table.state();
    table.operations().startReading(QStringLiteral("One"));
    table.screen().ScrollBox1->show();
    QWidget* position = table.screen().ScrollBox1->crdbmp[0];

    // Clicks the position and times the meaning window until it is painted whole; 0 when it did
    // not open.
    QSize shown;
    const auto openMeaning = [&] {
        QElapsedTimer t;
        double painted = 0;
        QTimer::singleShot(0, [&] {
            if (auto* form = qobject_cast<ui::TForm4*>(QApplication::activeModalWidget())) {
                form->repaint();
                painted = t.nsecsElapsed() / 1e6;
                shown = form->Image1->pixmap().size();
                form->reject();
            }
        });
        t.start();
        click(position);
        return painted;
    };

    std::vector<double> open, decode, ratio;
    for (int r = 0; r < runs; ++r) {
        const int card = (r * 29 + 3) % 78; // a different card each run
        readingOf(st).spp.laid[0].card = card;
        readingOf(st).spp.laid[0].chosen = true;
        readingOf(st).spp.laid[0].opened = true;
        readingOf(st).spp.laid[0].reversed = r % 2 == 0;
        const double painted = openMeaning();
        if (painted <= 0) {
            std::fprintf(stderr, "the meaning window did not open for card %d\n", card);
            return 1;
        }

        const QString picture = deck + u'/' + QString::number(card) + QStringLiteral(".jpg");
        QElapsedTimer d;
        d.start();
        const QImage full = platform::decodeJpegFile(picture);
        const double decoded = d.nsecsElapsed() / 1e6;
        if (full.isNull()) {
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(picture));
            return 1;
        }
        open.push_back(painted);
        decode.push_back(decoded);
        ratio.push_back(painted / decoded);
    }
    std::printf("click to meaning window painted: median %.2f ms (picture shown at %dx%d)\n",
                median(open), shown.width(), shown.height());
    std::printf("full-size decode of the same picture: median %.2f ms\n", median(decode));
    std::printf("ratio (window / decode), median of %d runs: %.2f (goal: at most 2)\n", runs,
                median(ratio));

    // The longest meaning texts the limit lets in, each the deck's text of card 0 of a deck of
    // its own: prose, one word without a break, and lines of one letter.
    QDir().mkpath(dir.filePath("Pics/Long"));
    QFile::link(deck + QStringLiteral("/0.jpg"), dir.filePath("Pics/Long/0.jpg"));
    st.DeskName = QStringLiteral("Long");
    readingOf(st).spp.laid[0].card = 0;
    readingOf(st).spp.laid[0].reversed = false;
    const struct {
        const char* kind;
        QString unit;
    } texts[] = {{"prose", QStringLiteral("lorem ipsum ")},
                 {"one word", QStringLiteral("x")},
                 {"lines of one letter", QStringLiteral("x\r\n")}};
    for (const auto& text : texts) {
        QByteArray bytes = "\xEF\xBB\xBF";
        while (bytes.size() + text.unit.size() + 2 < core::TextLimit::MeaningText)
            bytes += text.unit.toUtf8();
        bytes += "\r\n";
        QFile f(dir.filePath("Pics/Long/0.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        std::vector<double> times;
        for (int r = 0; r < 5; ++r)
            times.push_back(openMeaning());
        std::printf("meaning window with %lld KB of %s: median %.1f ms (goal: under 200)\n",
                    static_cast<long long>(bytes.size() >> 10), text.kind, median(times));
    }
    return 0;
}
