#pragma once

// What the screenshot tools share: the program's real window on the built data, with the
// language and deck given, waiting on the event loop, and screenshots of the whole screen.

#include "core/app/ProgramState.h"
#include "core/app/TableOperations.h"
#include "core/deck/CardNumbers.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace screens {

inline void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Saves the screen as <folder>/<name>.png once what was asked for has been painted.
inline void shot(const QString& folder, const QString& name, int settle = 150) {
    wait(settle);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name +
                                                         QStringLiteral(".png"));
    std::printf("saved %s.png\n", qPrintable(name));
}

// The start of a screenshot's name: the language and the screen's size ("german-1280x1024-").
inline QString shotPrefix(const QString& language) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return language.toLower() + u'-' + QString::number(screen.width()) + u'x' +
           QString::number(screen.height()) + u'-';
}

// The tools' command line: OUT [Language] [Deck]. The output folder is made.
struct Arguments {
    QString out;
    QString language = QStringLiteral("English");
    QString deck = QStringLiteral("Velloran");
    bool valid = false;
    Arguments(int argc, char* argv[]) {
        if (argc < 2) return;
        out = QString::fromLocal8Bit(argv[1]);
        if (argc > 2) language = QString::fromLocal8Bit(argv[2]);
        if (argc > 3) deck = QString::fromLocal8Bit(argv[3]);
        valid = QDir().mkpath(out);
    }
};

// The table on the data the build laid out, with settings of its own: the language, the deck
// and any further registry export lines.
struct Table {
    QTemporaryDir settings;
    std::unique_ptr<ui::TForm1> window;

    Table(const QString& language, const QString& deck, const QByteArray& moreSettings = {},
          std::optional<std::uint32_t> seed = {}) {
        QFile f(settings.filePath("Tarot.reg"));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("\"language\"=\"%1\"\n\"DeckName\"=\"%2\"\n")
                    .arg(language, deck)
                    .toUtf8() +
                moreSettings);
        f.close();
        ui::TForm1::Options options;
        options.tarotDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
        options.settingsFile = settings.filePath("Tarot.reg");
        options.randomSeed = seed;
        window = std::make_unique<ui::TForm1>(options);
        window->show();
    }
};

// Once a modal window of class `kind` is up, hands it to `act`.
inline void whenModal(const char* kind, std::function<void(QWidget*)> act) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal->inherits(kind)) {
        act(modal);
        return;
    }
    QTimer::singleShot(50, [kind, act] { whenModal(kind, act); });
}

// Types `path` into a file dialog as a user would and accepts it. (selectFile() leaves the name
// box alone while it has the keyboard focus.)
inline void chooseFile(QWidget* dialog, const QString& path) {
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

// The spread laid out empty for manual input, as the Input command leaves it.
inline void startInput(ui::TForm1& w, const QString& spread) {
    w.operations().startInput(spread);
}

} // namespace screens
