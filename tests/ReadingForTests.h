#pragma once

#include "core/app/ProgramState.h"

namespace core {

// The tests' way in to the reading on the table: they lay out a reading directly, where the
// program changes it through the table's operations alone.
struct ReadingForTests {
    static ReadingInProgress& of(ProgramState& state) { return state.reading(ReadingKey{}); }
};

} // namespace core

// The reading on the table of `state`, to set up or look at.
inline core::ReadingInProgress& readingOf(core::ProgramState& state) {
    return core::ReadingForTests::of(state);
}
