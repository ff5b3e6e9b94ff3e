#pragma once

// A small reading in a program folder of its own, for the report tests: a deck of tiny pictures
// with four coloured quarters, English meaning texts, and the Temp and Saved folders.

#include "TestSupport.h"
#include "core/output/ReportRequest.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>

namespace reportfixture {

constexpr int CardWidth = 40;
constexpr int CardHeight = 60;

// Lays the deck "Deck" with the given cards and their meaning texts ("Meaning of card n.").
inline void layProgramFolder(const QString& dir, std::initializer_list<int> cards) {
    for (int card : cards) {
        testsupport::writeFile(dir + QStringLiteral("/Pics/Deck/%1.jpg").arg(card),
                               testsupport::jpegBytes(CardWidth, CardHeight));
        testsupport::writeLines(
            dir + QStringLiteral("/Langs/English/Texts/%1.txt").arg(card),
            {QStringLiteral("Meaning of card %1.").arg(card), QStringLiteral("<i>Second line</i>")},
            "\r\n", true);
        testsupport::writeLines(dir + QStringLiteral("/Langs/English/Texts/%1r.txt").arg(card),
                                {QStringLiteral("Meaning of card %1 reversed.").arg(card)}, "\r\n",
                                true);
    }
    QDir().mkpath(dir + QStringLiteral("/Temp"));
    QDir().mkpath(dir + QStringLiteral("/Saved"));
}

// Position i lies at (100 + 100 i, 20); cards[i] at position i, reversed where `reversed` says.
// The first `signs` positions are significators.
inline core::ReportRequest reading(const QString& dir, const QList<int>& cards,
                                   const QList<bool>& reversed = {}, int signs = 0) {
    core::ReportRequest r;
    r.folders = core::ProgramFolders(dir);
    r.scratch = dir + QStringLiteral("/Temp");
    r.DeskName = QStringLiteral("Deck");
    r.langu = QStringLiteral("English");
    r.sprName = QStringLiteral("Question");
    r.spreadTitle = QStringLiteral("The Question");
    r.reversedWord = QStringLiteral("reversed");
    r.spp.resize(int(cards.size()));
    for (int i = 0; i < cards.size(); ++i) {
        r.spp.positions[i].x = 100 + 100 * i;
        r.spp.positions[i].y = 20;
        r.spp.laid[i].card = cards[i];
        r.spp.laid[i].reversed = reversed.value(i, false);
        r.spp.positions[i].significator = i < signs;
        r.spp.positions[i].explanation = QStringLiteral("Place %1").arg(i);
    }
    for (int n = 0; n < core::MaxCards; ++n)
        r.CdTitle[n] = QStringLiteral("Card %1").arg(n);
    r.cardSize = QSize(87, 148);
    r.markerTop = 20 + 148;
    r.today = QStringLiteral("13/12/2026");
    r.tickCount = 4242;
    r.print.printview = true;
    r.print.printbigcards = true;
    r.print.printexpl = true;
    r.print.tcomm = QStringLiteral("13/12/2026");
    return r;
}

struct SilentProgress : core::ReportProgress {
    QList<core::ReportStep> steps;
    std::atomic_bool stop = false; // the user has cancelled
    void step(core::ReportStep s) override { steps << s; }
    bool cancelled() const override { return stop; }
};

} // namespace reportfixture
