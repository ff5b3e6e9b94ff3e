/*
 * Starts the program in one of two modes, chosen from the raw arguments before any Qt application
 * object exists: a windowless run for deck import, help and version, or the reading table with a
 * window. The command line is then parsed once. An import passes the program folders, the
 * settings, the system language and both option values to importDeckCommand and returns its exit
 * code. Otherwise the table opens, with the first positional argument as the reading to open at
 * start.
 */
#include "core/app/DeckImport.h"
#include "core/util/ProgramFolders.h"
#include "platform/SettingsStore.h"
#include "ui/app/SessionEnd.h"
#include "ui/app/TableFrm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <string>

namespace {

const char* importDeckOption = "import-deck";

// The deck import (and the help about the options) runs without a window, so that scripts can
// use it where there is no display.
bool windowless(int argc, char* argv[]) {
    // Both "--import-deck FOLDER" and "--import-deck=FOLDER" count: rfind at position 0 tests
    // whether the argument starts with "--import-deck=".
    const std::string option = std::string("--") + importDeckOption;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == option || arg.rfind(option + '=', 0) == 0) return true;
        for (const char* help : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            if (arg == help) return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // The choice has to come before parsing, because QCommandLineParser needs an application
    // object, and only QApplication needs a display.
    const bool noWindow = windowless(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (noWindow)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    // The desktop file name belongs to a GUI application, so it is set only when a window will be
    // shown.
    if (!noWindow) QGuiApplication::setDesktopFileName(QStringLiteral("org.ostrelmark.Quorvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lays out tarot readings."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption importDeck(
        QString::fromLatin1(importDeckOption),
        QStringLiteral("Imports the card pictures of <folder> as a new deck named by the one "
                       "argument that follows, then exits: 0 when the deck is written, 1 when "
                       "some card has no picture or the deck cannot be written (nothing is "
                       "written then)."),
        QStringLiteral("folder"));
    const QCommandLineOption replace(
        QStringLiteral("replace"),
        QStringLiteral("With --import-deck: replaces a deck of the same name."));
    parser.addOption(importDeck);
    parser.addOption(replace);
    parser.addPositionalArgument(QStringLiteral("reading"),
                                 QStringLiteral("A saved reading (.reading) to open on the table."),
                                 QStringLiteral("[reading]"));
    // process() prints help or version and ends the program itself, which is why those options are
    // among the windowless ones.
    parser.process(*app);

    if (parser.isSet(importDeck)) {
        const QStringList rest = parser.positionalArguments();
        // Exactly one positional argument, the deck name, must follow; anything else ends with 2,
        // apart from the 0 and 1 the import itself returns.
        if (rest.size() != 1) {
            std::fputs("usage: quorvane --import-deck FOLDER NAME [--replace]\n", stderr);
            return 2;
        }
        QTextStream out(stdout);
        QTextStream err(stderr);
        const platform::SettingsStore settings;
        // The option's value is the picture folder; the single positional argument is the deck
        // name.
        return core::importDeckCommand(
            core::ProgramFolders::forProgram(QCoreApplication::applicationDirPath()), settings,
            QLocale::system().language(), parser.value(importDeck), rest.constFirst(),
            parser.isSet(replace), out, err);
    }

    ui::TForm1::Options options;
    if (!parser.positionalArguments().isEmpty())
        options.openAtStart = parser.positionalArguments().constFirst();
    ui::TForm1 table(options);
    ui::endWithTheSession(table);
    table.show();
    // Only the window path gets here, so `app` holds a QApplication and runs its event loop.
    return app->exec();
}
