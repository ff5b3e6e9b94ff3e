#pragma once

#include "FakeTable.h"
#include "ReadingForTests.h"
#include "SteppingPacer.h"
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/TableOperations.h"
#include "core/deck/Random.h"

#include <memory>

// A program state as the table's tests start from: the program's folder at `dir`, English with
// numbered texts, a 1024x768 table and no reading.
inline core::ProgramState freshState(const QString& dir) {
    core::ProgramState st;
    st.folders = core::ProgramFolders(dir);
    st.langu = QStringLiteral("English");
    st.texts = core::InterfaceTexts(testsupport::numberedTexts());
    st.windowSize = QSize(1024, 768);
    return st;
}

// The table's operations on a fresh state, the fake screen answering their questions and a pacer
// stepped by the test. Random numbers follow `seed` through every reset.
class TableFixture {
protected:
    explicit TableFixture(std::uint32_t seed) : random(seed) {}

    // Everything as at the start, with all 78 cards in play.
    void resetTable(const QString& dir) {
        ops.reset();
        st = freshState(dir);
        readingOf(st).nc = 78;
        view = FakeTable();
        pacer.queue.clear();
        ops = std::make_unique<core::TableOperations>(st, view, view, view, pacer, random);
    }

    core::ProgramState st;
    FakeTable view;
    SteppingPacer pacer;
    core::Random random;
    std::unique_ptr<core::TableOperations> ops;
};
