// Searching the shipped help files: for every language, opening the help file's search (the
// full-text index, the topics and the contents read from the archive), then searches as a user
// types them: every word of the index that is three letters or longer, letter by letter, and
// pairs of words. Each search is timed from the words in the field to the list of pages filled.
//   bench_help [runs]
#include "Median.h"
#include "core/lang/HelpSearch.h"
#include "core/lang/InterfaceTexts.h"
#include "core/util/TextLimits.h"
#include "platform/ChmArchive.h"
#include "ui/lang/HelpSearchPanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;

// What a user types: each word letter by letter, then the word with the next one.
QStringList typedSearches(const platform::ChmFullTextIndex& index) {
    QStringList words;
    for (const auto& word : index.words())
        if (word.text.size() >= 3 && !words.contains(word.text)) words << word.text;
    QStringList typed;
    for (qsizetype i = 0; i < words.size(); i += 7) { // every seventh word, in index order
        for (qsizetype n = 1; n <= words[i].size(); ++n)
            typed << words[i].left(n);
        typed << words[i] + u' ' + words[(i * 31 + 5) % words.size()];
    }
    return typed;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 5);
    const QDir langs(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Langs"));
    double slowestOverall = 0;
    int measured = 0;
    for (const QString& language : langs.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = langs.filePath(language + QStringLiteral("/Tarot.chm"));
        if (!QFileInfo::exists(file)) continue;

        std::vector<double> opening;
        core::HelpSearch search;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            const platform::ChmArchive archive(file);
            search = core::HelpSearch(archive.fullTextIndex(), archive.topics(),
                                      archive.tableOfContents(core::TextLimit::HelpContents));
            opening.push_back(t.nsecsElapsed() / 1e6);
        }
        if (!search.isAvailable()) {
            std::fprintf(stderr, "%s: the help file has no search index\n", qPrintable(file));
            return 1;
        }

        const platform::ChmArchive archive(file);
        const QStringList typed = typedSearches(archive.fullTextIndex());
        HelpSearchPanel panel(search, core::InterfaceTexts());
        std::vector<double> times;
        qsizetype found = 0;
        for (int r = 0; r < runs; ++r) {
            for (const QString& words : typed) {
                QElapsedTimer t;
                t.start();
                panel.field()->setText(words);
                times.push_back(t.nsecsElapsed() / 1e6);
                found += panel.results()->count();
                panel.field()->clear();
            }
        }
        const double slowest = *std::max_element(times.begin(), times.end());
        slowestOverall = std::max(slowestOverall, slowest);
        measured += int(times.size());
        std::printf("%-8s opening the search: median %.2f ms; %lld searches as typed: median %.3f "
                    "ms, slowest %.2f ms (%.1f pages found on average)\n",
                    qPrintable(language), median(opening), static_cast<long long>(times.size()),
                    median(times), slowest, double(found) / double(times.size()));
    }
    if (measured == 0) {
        std::fprintf(stderr, "no help files beside the program: build them first\n");
        return 1;
    }
    std::printf("slowest search of all: %.2f ms (goal: within 50 ms)\n", slowestOverall);
    return 0;
}
