// Reading files: read, checked and, when sound, laid onto a table without a window, with a deck
// of 78 cards and with one of 79.
#include "FuzzSupport.h"
#include "ReadingForTests.h"
#include "core/app/Pacer.h"
#include "core/app/ProgramState.h"
#include "core/app/SavedReadings.h"
#include "core/app/TableDialogs.h"
#include "core/app/TableObserver.h"
#include "core/app/TableOperations.h"
#include "core/app/TableSurface.h"
#include "core/deck/Random.h"

#include <cstring>

namespace {

// A table nobody looks at: every question is cancelled.
struct NoScreen : core::TableDialogs, core::TableObserver, core::TableSurface {
    void showMessage(const QString&) override {}
    std::optional<QString> chooseSpread(const SpreadRequest&) override { return std::nullopt; }
    std::optional<CardChoice> chooseCard(const CardRequest&) override { return std::nullopt; }
    void openMeaning(int, bool, const QString&) override {}
    std::optional<QString> askComment() override { return std::nullopt; }
    std::optional<QString> chooseReadingFile(const FileRequest&) override { return std::nullopt; }
    void warnExtraDeck() override {}
    void controlsChanged() override {}
    void positionsRebuilt() override {}
    void positionChanged(int) override {}
    void tipsChanged() override {}
    bool showAdditionalCard() override { return false; }
    void tableChanged() override {}
    void spreadAreaMoved() override {}
    void hideComments() override {}
    void showComments(const QString&) override {}
    void drawLargeBack(QPoint) override {}
    QImage grabTable(QRect) override { return {}; }
    void drawOnTable(const QImage&, QPoint, QRect) override {}
    void fillTable(QRect) override {}
    void flushTable() override {}
};

void putText(const QString& path, const char* text) {
    putFile(path, reinterpret_cast<const uint8_t*>(text), strlen(text));
}

const QString& programFolder() {
    static const QString dir = [] {
        const QString d = fuzzFolder().path();
        putText(d + QStringLiteral("/Spreads/English/Three.spread"),
                "3\n0,0,past\n100,0,present\n200,0,future\n");
        putText(d + QStringLiteral("/Spreads/Querent.spread"),
                "4\nS,0,0,you\nS,100,0,other\n100,200,first\n200,200,second\n");
        putText(d + QStringLiteral("/Pics/Deck/0.txt"), "meaning");
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dir = programFolder();
    const QString file = dir + QStringLiteral("/Saved/fuzz.reading");
    putFile(file, data, size);
    for (int extra : {0, 1}) {
        core::ProgramState st;
        st.folders = core::ProgramFolders(dir);
        st.langu = QStringLiteral("English");
        st.windowSize = QSize(1024, 768);
        st.setSpreads({QStringLiteral("Three"), QStringLiteral("Querent")});
        st.DeskName = QStringLiteral("Deck");
        st.numberofextracards = extra;
        readingOf(st).nc = core::cardsInPlay(false, extra);
        readingOf(st).spp.clear();
        NoScreen screen;
        core::ImmediatePacer pacer;
        core::Random random(1);
        core::TableOperations ops(st, screen, screen, screen, pacer, random);
        core::SavedReadings readings(st, ops, screen, [] { return QString(); });
        if (readings.openReading(file)) {
            // What opened is a sound reading: it can be saved again and clicked on.
            (void)core::readingFileLines(core::SavedReadings::currentReading(st, QString()));
            for (int i = 0; i < st.reading().spp.count(); ++i)
                ops.clickPosition(i);
        }
    }
    return 0;
}
