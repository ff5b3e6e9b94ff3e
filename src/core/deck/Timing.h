#pragma once

// Every pause of the table's animations, in milliseconds. A pacer that runs everything at once
// (tests) ignores them.
namespace core::timing {

constexpr int ShuffleFrame = 20;     // one frame of the shuffle
constexpr int CutSlideStep = 40;     // one step of the pile sliding right before the cut
constexpr int CutStep = 20;          // one step of the packets moving
constexpr int CutPause = 100;        // the pauses between the cut's movements
constexpr int SignificatorWait = 25; // before each significator's card is asked for
constexpr int AutoDrawStep = 2;      // between two cards of the automatic draw

} // namespace core::timing
