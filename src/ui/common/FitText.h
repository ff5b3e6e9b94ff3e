#pragma once

class QLabel;

namespace ui {

// Takes a smaller font, down to `smallest` pixels, until the label's word-wrapped text fits its
// size, so that a long title or translation is never cut off. The full text is also its tip
// when even the smallest font is too large.
void shrinkToFit(QLabel* label, int smallest = 10);

} // namespace ui
