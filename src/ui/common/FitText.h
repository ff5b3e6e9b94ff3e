#pragma once

class QLabel;
class QPushButton;

namespace ui {

// Takes a smaller font, down to `smallest` pixels, until the label's word-wrapped text fits its
// size, so that a long title or translation is never cut off. The full text is also its tip
// when even the smallest font is too large.
void shrinkToFit(QLabel* label, int smallest = 10);

// The width a button needs for its caption and glyph, and at least `usual`.
int buttonWidth(const QPushButton* button, int usual);

} // namespace ui
