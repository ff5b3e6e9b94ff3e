/*
 * Holds the five colour schemes of the deck and hands one out by suit number. Each make function
 * fills a SuitScheme from hex colour codes for the frame, trim, panel, index, banner and two
 * emblem ink sets. velloranScheme builds all five once, in a function-local static array, and
 * returns references into it. The Major scheme comes first, so suits 0 to 3 map to slots 1 to 4.
 */
#include "Palette.h"

#include <array>

namespace deckgen {

namespace {

QColor hex(const char* code) {
    // QColor parses the code as a colour name; a string it cannot parse yields an invalid QColor.
    return QColor(QLatin1String(code));
}

Inks inks(const char* light, const char* mid, const char* dark, const char* outline,
          const char* accent) {
    // Braced initialisation fills Inks in its field declaration order, so the five arguments must
    // follow that same order.
    return {hex(light), hex(mid), hex(dark), hex(outline), hex(accent)};
}

SuitScheme makeMajor() {
    SuitScheme s;
    s.frame = hex("#1b1846");
    s.frameDeep = hex("#0c0a24");
    s.trim = hex("#d3a846");
    s.trimLight = hex("#f7e1a0");
    s.panelTop = hex("#2e2a78");
    s.panelBottom = hex("#12103a");
    s.panelLine = hex("#b68d33");
    s.indexInk = hex("#f1d58c");
    s.bannerFill = hex("#141238");
    s.bannerText = hex("#f3dc9a");
    s.emblem = inks("#fbe6a6", "#e0b653", "#a27a26", "#5e4512", "#c0394b");
    s.second = inks("#f4efe2", "#c9c4dc", "#8d88b0", "#3b3768", "#7f9bd8");
    return s;
}

SuitScheme makeWands() {
    SuitScheme s;
    s.frame = hex("#7a2412");
    s.frameDeep = hex("#3f0f06");
    s.trim = hex("#dca24a");
    s.trimLight = hex("#f8dc9c");
    s.panelTop = hex("#fdf3e2");
    s.panelBottom = hex("#f4d4ac");
    s.panelLine = hex("#b9572b");
    s.indexInk = hex("#8c2510");
    s.bannerFill = hex("#6e1f0f");
    s.bannerText = hex("#fbe6c2");
    s.emblem = inks("#eab06a", "#bf6a2c", "#7c3815", "#4a1a08", "#6f8f2e");
    s.second = inks("#ffe27a", "#f39a2c", "#d4471c", "#7c2410", "#8fb14a");
    return s;
}

SuitScheme makeCups() {
    SuitScheme s;
    s.frame = hex("#0f4257");
    s.frameDeep = hex("#06202c");
    s.trim = hex("#d9c07a");
    s.trimLight = hex("#f6e8b8");
    s.panelTop = hex("#f1f8f7");
    s.panelBottom = hex("#cbe5e8");
    s.panelLine = hex("#2c8091");
    s.indexInk = hex("#0e4d66");
    s.bannerFill = hex("#0d3c50");
    s.bannerText = hex("#e8f6f4");
    s.emblem = inks("#8fd9dd", "#2b97a8", "#145d73", "#0a3144", "#e9f7f7");
    s.second = inks("#f6e6a6", "#d6b55a", "#927529", "#574515", "#c23b58");
    return s;
}

SuitScheme makeSwords() {
    SuitScheme s;
    s.frame = hex("#372a60");
    s.frameDeep = hex("#181030");
    s.trim = hex("#cfcde0");
    s.trimLight = hex("#ffffff");
    s.panelTop = hex("#f5f3fa");
    s.panelBottom = hex("#d9d2ea");
    s.panelLine = hex("#6c58a6");
    s.indexInk = hex("#3e2c70");
    s.bannerFill = hex("#30245a");
    s.bannerText = hex("#f0eefa");
    s.emblem = inks("#ffffff", "#c4c7d6", "#7d8298", "#35314c", "#9aa0c0");
    s.second = inks("#c1a8ea", "#7b55b8", "#4b2e80", "#26173f", "#e3c569");
    return s;
}

SuitScheme makePentacles() {
    SuitScheme s;
    s.frame = hex("#1e4d2e");
    s.frameDeep = hex("#0b2414");
    s.trim = hex("#d8b24c");
    s.trimLight = hex("#f8e6a4");
    s.panelTop = hex("#f8f5e2");
    s.panelBottom = hex("#dfe7c0");
    s.panelLine = hex("#437d47");
    s.indexInk = hex("#1d5630");
    s.bannerFill = hex("#1a4428");
    s.bannerText = hex("#f7edc4");
    s.emblem = inks("#fceaa4", "#ddb54a", "#a07b1f", "#4a3c10", "#fff4c8");
    s.second = inks("#93c98f", "#3f8c4d", "#245d31", "#143a1d", "#e05a3a");
    return s;
}

} // namespace

const SuitScheme& velloranScheme(int suit) {
    // Built once, on the first call, and thread-safe by the C++ rules for local statics. The
    // returned references stay valid for the rest of the program.
    static const std::array<SuitScheme, 5> schemes{makeMajor(), makeWands(), makeCups(),
                                                   makeSwords(), makePentacles()};
    // Suit 0 gives wands, 1 cups, 2 swords and 3 pentacles. Any other value, such as -1 or 4,
    // falls back to the Major scheme instead of indexing out of range.
    const int index = (suit >= 0 && suit < 4) ? suit + 1 : 0;
    return schemes[index];
}

} // namespace deckgen
