// The table's animations as the screen shows them: frames of the shuffle, the single cut, the cut
// into three piles, the deal and the automatic draw on a 1280 x 1024 table, compared with
// checksums of the frames the program has always shown (fixtures/animation-frames.txt). Each step
// is painted the way the window system gets it (only what the program asked to repaint reaches
// the window), so a picture left stale by a repaint that was too small shows here too.
//
// The controls on the table (buttons, labels, the spread area) are blanked before the checksum:
// their text depends on the fonts installed, the table's own drawing does not.
//
// QUORVANE_FRAMES_OUT=<folder> writes every checked frame there as a PNG, with the checksums, to
// look at them or to make new references.
#include "ReadingForTests.h"
#include "SteppingPacer.h"
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/TableOperations.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"

#include <QCryptographicHash>
#include <QMap>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace ui;

namespace {

// The part of the table checked: the whole width, and high enough for every animation whatever
// the height of the menu bar above the table.
const QRect checkedArea(0, 0, 1280, 900);

QMap<QString, QByteArray> readReferences() {
    QMap<QString, QByteArray> refs;
    QFile f(QStringLiteral(QUORVANE_FIXTURES "/animation-frames.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return refs;
    while (!f.atEnd()) {
        const QList<QByteArray> parts = f.readLine().trimmed().split(' ');
        if (parts.size() == 2 && !parts[0].startsWith('#'))
            refs.insert(QString::fromLatin1(parts[0]), parts[1]);
    }
    return refs;
}

} // namespace

class TestAnimationFrames : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::shared_ptr<SteppingPacer> pacer = std::make_shared<SteppingPacer>();
    std::unique_ptr<TForm1> w;
    QMap<QString, QByteArray> refs = readReferences();
    QString out = qEnvironmentVariable("QUORVANE_FRAMES_OUT");
    QStringList mismatches;

    core::ProgramState& st() { return w->state(); }
    core::TableOperations& ops() { return w->operations(); }

    // What the window shows of the table now, the controls blanked.
    QImage shown() {
        QCoreApplication::processEvents();
        TableCanvas* canvas = w->canvas();
        const QRect area = checkedArea & canvas->rect();
        const qreal ratio = w->devicePixelRatioF();
        QImage picture;
        if (ratio == 1) {
            // What the window holds: only what was repainted has changed since the last frame.
            picture = w->QWidget::screen()
                          ->grabWindow(w->winId())
                          .toImage()
                          .copy(QRect(canvas->mapTo(w.get(), area.topLeft()), area.size()));
        } else {
            // The offscreen screen grabs only a corner of a scaled window: the table is drawn
            // afresh instead.
            picture = canvas->grab(area).toImage();
        }
        picture = picture.convertToFormat(QImage::Format_RGB32);
        picture.setDevicePixelRatio(1);
        QPainter p(&picture);
        for (QObject* child : canvas->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || !control->isVisible()) continue;
            const QRectF r = control->geometry().translated(-area.topLeft());
            p.fillRect(QRectF(r.topLeft() * ratio, r.size() * ratio), Qt::black);
        }
        p.end();
        return picture;
    }

    void check(const QString& frame) { check(frame, shown()); }
    void check(const QString& frame, const QImage& picture) {
        const QString name = QStringLiteral("x%1-%2").arg(w->devicePixelRatioF()).arg(frame);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int y = 0; y < picture.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)),
                                        picture.width() * 4));
        const QByteArray sum = hash.result().toHex();
        if (!out.isEmpty()) {
            picture.save(out + u'/' + name + QStringLiteral(".png"));
            QFile list(out + QStringLiteral("/animation-frames.txt"));
            list.open(QIODevice::Append);
            list.write(name.toLatin1() + ' ' + sum + '\n');
        }
        if (refs.value(name) != sum) mismatches << name;
    }

    // Runs paced steps one at a time, painting each, and checks every `every`th frame and the
    // last two; returns the steps run.
    int play(const QString& name, int steps, int every) {
        auto frameName = [&](int k) {
            return name + QStringLiteral("-%1").arg(k, 3, 10, QLatin1Char('0'));
        };
        QImage previous;
        int k = 0;
        while (k < steps && pacer->run(1) == 1) {
            ++k;
            QImage now = shown();
            const bool last = pacer->queue.empty() || k == steps;
            if (last && (k - 1) % every != 0 && !previous.isNull())
                check(frameName(k - 1), previous);
            if (k % every == 0 || last) check(frameName(k), now);
            previous = std::move(now);
        }
        return k;
    }

    // Every frame checked since the last call was as before.
    void verifyFrames() {
        const QStringList unlike = std::exchange(mismatches, {});
        if (!out.isEmpty()) return; // writing references
        QVERIFY2(unlike.isEmpty(),
                 qPrintable(QStringLiteral("frames unlike their references: ") + unlike.join(u' ') +
                            QStringLiteral(" (QUORVANE_FRAMES_OUT=<folder> writes them out)")));
    }

    void newReading() {
        ops().startReading(QStringLiteral("Ten"));
        pacer->run();
        QCOMPARE(readingOf(st()).phase, core::TablePhase::ReadyToShuffle);
    }

private slots:
    void initTestCase() {
        testsupport::writeNumberedEnglishPack(dir.path());
        testsupport::writeFile(dir.filePath("Spreads/Ten.spread"),
                               "10\n0,0,a\n100,0,b\n200,0,c\n300,0,d\n400,0,e\n"
                               "0,160,f\n100,160,g\n200,160,h\n300,160,i\n400,160,j\n");
        TForm1::Options o;
        o.tarotDir = dir.path();
        o.settingsFile = dir.filePath("settings/Tarot.reg");
        o.screen = QRect(0, 0, 1280, 1024);
        o.pacer = pacer;
        o.randomSeed = 7;
        w = std::make_unique<TForm1>(o);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(!w->QWidget::screen()->grabWindow(w->winId()).isNull());
    }

    void cleanupTestCase() { w.reset(); }

    // The shuffle's card goes round its ellipse and leaves its trail; Stop paints the pile again.
    void shuffleAndStop() {
        newReading();
        check(QStringLiteral("ready"));
        st().cuttingdeck = true;
        ops().shuffle();
        QCOMPARE(play(QStringLiteral("shuffle"), 70, 5), 70); // a little more than one turn
        ops().stop();
        check(QStringLiteral("stopped"));
        verifyFrames();
    }

    // The cut slides the pile, lifts and moves the packets and takes the deck up; the deal wipes
    // the table and lays the row.
    void cut_data() {
        QTest::addColumn<bool>("threePiles");
        QTest::addColumn<QString>("name");
        QTest::newRow("single") << false << QStringLiteral("cut");
        QTest::newRow("three piles") << true << QStringLiteral("cut3");
    }
    void cut() {
        QFETCH(bool, threePiles);
        QFETCH(QString, name);
        newReading();
        st().cuttingdeck = true;
        st().deck3piles = threePiles;
        ops().shuffle();
        pacer->run(3);
        ops().stop();
        ops().cutInTheMiddle();
        play(name, 10000, 4);
        QVERIFY(core::rowDealt(readingOf(st()).phase));
        verifyFrames();
    }

    // The deal straight after Stop, and the automatic draw taking ten cards from the row.
    void dealAndAutomaticDraw() {
        st().drawauto = true; // this reading is drawn by the program
        newReading();
        st().cuttingdeck = false;
        ops().shuffle();
        play(QStringLiteral("shuffle-draw"), 4, 4);
        ops().stop();
        check(QStringLiteral("dealt"));
        play(QStringLiteral("draw"), 10000, 3);
        QVERIFY(!readingOf(st()).autoDrawDue);
        verifyFrames();
    }
};

QTEST_MAIN(TestAnimationFrames)
#include "tst_animationframes.moc"
