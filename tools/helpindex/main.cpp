// quorvane-helpindex: writes the full-text search index of a compiled help file anew.
//
//   quorvane-helpindex Tarot.chm
//
// The help compiler counts only the letters a to z and the digits as parts of a word, so every
// other letter ends a word: a Russian page gives it no words at all, and "présent" becomes
// "pr" and "sent". This tool reads the compiled pages back, takes every word in the help
// file's own language, stores them in the code page of the help file's locale, as the viewers
// expect, and puts that index in place of the compiler's.
#include "FullTextIndex.h"
#include "HelpTopics.h"
#include "ItsfPatch.h"
#include "platform/ChmText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane-helpindex FILE.chm\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    helpindex::HelpTopics topics;
    QString error;
    if (!helpindex::readHelpTopics(path, topics, error)) {
        std::fprintf(stderr, "quorvane-helpindex: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray index = helpindex::buildFullTextIndex(
        topics.words, platform::chmCodePage(topics.locale), topics.locale);

    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quorvane-helpindex: cannot read %s\n", qPrintable(path));
        return 1;
    }
    QByteArray archive = in.readAll();
    in.close();
    if (!helpindex::replaceObject(archive, QByteArrayLiteral("/$FIftiMain"), index, error)) {
        std::fprintf(stderr, "quorvane-helpindex: %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(archive) != archive.size() || !out.commit()) {
        std::fprintf(stderr, "quorvane-helpindex: cannot write %s\n", qPrintable(path));
        return 1;
    }
    qsizetype words = 0;
    for (const auto& page : std::as_const(topics.words))
        words += page.title.size() + page.body.size();
    std::printf("%s: %lld pages, %lld words, index of %lld bytes\n", qPrintable(path),
                static_cast<long long>(topics.urls.size()), static_cast<long long>(words),
                static_cast<long long>(index.size()));
    return 0;
}
