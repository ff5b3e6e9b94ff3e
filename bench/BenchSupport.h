#pragma once

// What the benchmarks share: a program folder around the deck to measure, spreads written for
// them, and waiting on the event loop.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace bench {

// Runs the event loop until `done` or the time is up. `done` can only change while events are
// handled, so it is looked at after each of them; in between the loop sleeps, and the waiting
// costs no CPU beside what is measured.
inline void waitUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    QElapsedTimer t;
    t.start();
    QTimer end; // wakes the loop when the time is up
    end.setSingleShot(true);
    end.start(timeoutMs);
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

inline void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A spread of `count` positions, `perRow` to a row.
inline void writeSpread(const QString& path, int count, int perRow) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::number(count) + "\n");
    for (int i = 0; i < count; ++i)
        f.write(QStringLiteral("%1,%2,Position %3\n")
                    .arg(i % perRow * 100)
                    .arg(i / perRow * 160)
                    .arg(i + 1)
                    .toUtf8());
}

// A program folder of its own: the deck to measure as the deck "Bench", the built language
// packs, an empty Spreads folder, and settings (registry export lines) choosing that deck.
struct BenchFolder {
    QTemporaryDir dir;
    explicit BenchFolder(const QString& deck, const QByteArray& moreSettings = {},
                         const QString& language = QStringLiteral("English")) {
        QDir().mkpath(dir.filePath("Pics"));
        QFile::link(QDir(deck).absolutePath(), dir.filePath("Pics/Bench"));
        QFile::link(QCoreApplication::applicationDirPath() + "/../bin/Langs",
                    dir.filePath("Langs"));
        QDir().mkpath(dir.filePath("Spreads"));
        QFile s(settings());
        s.open(QIODevice::WriteOnly);
        s.write("\"DeckName\"=\"Bench\"\n\"language\"=\"" + language.toUtf8() + "\"\n" +
                moreSettings);
    }
    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QString settings() const { return dir.filePath("settings.reg"); }
    QString spread(const QString& name) const {
        return dir.filePath(QStringLiteral("Spreads/") + name + QStringLiteral(".spread"));
    }
};

} // namespace bench
