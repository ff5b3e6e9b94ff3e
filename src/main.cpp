#include "ui/app/SessionEnd.h"
#include "ui/app/TableFrm.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.ostrelmark.Quorvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lays out tarot readings."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("reading"),
                                 QStringLiteral("A saved reading (.reading) to open on the table."),
                                 QStringLiteral("[reading]"));
    parser.process(app);

    ui::TForm1::Options options;
    if (!parser.positionalArguments().isEmpty())
        options.openAtStart = parser.positionalArguments().constFirst();
    ui::TForm1 table(options);
    ui::endWithTheSession(table);
    table.show();
    return app.exec();
}
