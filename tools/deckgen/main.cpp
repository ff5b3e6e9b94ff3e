// quorvane-deckgen: writes the card pictures of a built-in deck, or the card backs.
//
//   quorvane-deckgen --style velloran --out <dir>    0.jpg .. 77.jpg
//   quorvane-deckgen --style quillmere --out <dir>   0.jpg .. 78.jpg
//   quorvane-deckgen --backs <dir>                   back_small.png, back_large.rgb32 (pixels)
//   quorvane-deckgen --icons <dir>                   the program's and its reading files' icons

#include "AppIcon.h"
#include "CardBacks.h"
#include "CardCatalog.h"
#include "Fonts.h"
#include "JpegWriter.h"
#include "QuillmereDeck.h"
#include "VelloranDeck.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <array>

namespace {

constexpr int kJpegQuality = 90;

struct DeckStyle {
    const char* name;
    int cards;
    QImage (*render)(int);
};

const std::array<DeckStyle, 2> kStyles{{
    {"velloran", deckgen::kStandardCards, deckgen::renderVelloranCard},
    {"quillmere", deckgen::kExtendedCards, deckgen::renderQuillmereCard},
}};

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

bool makeFolder(const QString& dir) {
    if (QDir().mkpath(dir)) return true;
    err() << "quorvane-deckgen: cannot create folder " << dir << Qt::endl;
    return false;
}

int writeDeck(const DeckStyle& style, const QString& dir) {
    if (!makeFolder(dir)) return 1;
    for (int n = 0; n < style.cards; ++n) {
        const QString path = QDir(dir).filePath(QString::number(n) + QStringLiteral(".jpg"));
        QString message;
        if (!deckgen::writeJpeg(style.render(n), path, kJpegQuality, &message)) {
            err() << "quorvane-deckgen: " << message << Qt::endl;
            return 1;
        }
    }
    return 0;
}

int writeBacks(const QString& dir) {
    if (!makeFolder(dir)) return 1;
    // The row's small back as a picture, decoded when a row is first laid.
    const QString small = QDir(dir).filePath(QStringLiteral("back_small.png"));
    if (!deckgen::renderCardBack(deckgen::kSmallBackWidth, deckgen::kSmallBackHeight)
             .convertToFormat(QImage::Format_RGB888)
             .save(small, "PNG")) {
        err() << "quorvane-deckgen: cannot write " << small << Qt::endl;
        return 1;
    }
    // The large back is on the table at every start: the program carries it as the pixels
    // themselves (width, height, then rows of 32-bit pixels as this machine lays them out), which
    // it shows without decoding anything.
    const QImage large =
        deckgen::renderCardBack(deckgen::kLargeBackWidth, deckgen::kLargeBackHeight)
            .convertToFormat(QImage::Format_RGB32);
    QFile raw(QDir(dir).filePath(QStringLiteral("back_large.rgb32")));
    const std::array<quint32, 2> size{quint32(large.width()), quint32(large.height())};
    bool written =
        raw.open(QIODevice::WriteOnly) &&
        raw.write(reinterpret_cast<const char*>(size.data()), sizeof size) == qint64(sizeof size);
    for (int y = 0; written && y < large.height(); ++y)
        written = raw.write(reinterpret_cast<const char*>(large.constScanLine(y)),
                            qint64(large.width()) * 4) == qint64(large.width()) * 4;
    if (!written) {
        err() << "quorvane-deckgen: cannot write " << raw.fileName() << Qt::endl;
        return 1;
    }
    return 0;
}

// Each icon as scalable SVG and as PNG in the sizes desktops ask for.
int writeIcons(const QString& dir) {
    if (!makeFolder(dir)) return 1;
    const std::array<std::pair<const char*, deckgen::Icon>, 2> icons{{
        {"quorvane", deckgen::programIcon()},
        {"application-x-quorvane-reading", deckgen::readingFileIcon()},
    }};
    for (const auto& [name, icon] : icons) {
        QFile svg(QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".svg")));
        if (!svg.open(QIODevice::WriteOnly) || svg.write(deckgen::iconSvg(icon).toUtf8()) < 0) {
            err() << "quorvane-deckgen: cannot write " << svg.fileName() << Qt::endl;
            return 1;
        }
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString path =
                QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(name)).arg(size));
            if (!deckgen::renderIcon(icon, size).save(path, "PNG")) {
                err() << "quorvane-deckgen: cannot write " << path << Qt::endl;
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // QGuiApplication takes "--style" for itself, so keep the arguments as given.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Runs at build time without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quorvane-deckgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the card pictures of a built-in deck, or the card backs."));
    parser.addHelpOption();
    const QCommandLineOption styleOption(QStringLiteral("style"),
                                         QStringLiteral("Deck to draw: velloran or quillmere."),
                                         QStringLiteral("name"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Folder for the card pictures."),
                                       QStringLiteral("dir"));
    const QCommandLineOption backsOption(
        QStringLiteral("backs"), QStringLiteral("Folder for back_small.png and back_large.rgb32."),
        QStringLiteral("dir"));
    const QCommandLineOption iconsOption(
        QStringLiteral("icons"),
        QStringLiteral("Folder for the program's icon and the reading files' icon."),
        QStringLiteral("dir"));
    parser.addOption(styleOption);
    parser.addOption(outOption);
    parser.addOption(backsOption);
    parser.addOption(iconsOption);
    parser.process(arguments);
    if (parser.isSet(iconsOption)) return writeIcons(parser.value(iconsOption));

    const bool deck = parser.isSet(styleOption) || parser.isSet(outOption);
    if (deck == parser.isSet(backsOption) || !parser.positionalArguments().isEmpty()) {
        err() << "quorvane-deckgen: give either --style and --out, or --backs" << Qt::endl;
        return 2;
    }
    deckgen::loadFonts();
    if (!deck) return writeBacks(parser.value(backsOption));

    if (!parser.isSet(styleOption) || !parser.isSet(outOption)) {
        err() << "quorvane-deckgen: --style and --out go together" << Qt::endl;
        return 2;
    }
    const QString name = parser.value(styleOption).toLower();
    for (const DeckStyle& style : kStyles) {
        if (name == QLatin1String(style.name)) return writeDeck(style, parser.value(outOption));
    }
    err() << "quorvane-deckgen: unknown style " << parser.value(styleOption) << Qt::endl;
    return 2;
}
