#pragma once

#include <QColor>

namespace core {

// The contrast between two colours as the accessibility guidelines of the web reckon it: from 1
// (none) to 21 (black on white). Text reads well from 4.5 on.
double contrastRatio(const QColor& a, const QColor& b);
constexpr double ReadableContrast = 4.5;
constexpr double DisabledContrast = 3.0; // a greyed-out caption: dimmer, still legible

// The colours of the texts written on the table, readable on its colour: the left column's spread
// name and prompt, and the captions of the table's buttons.
struct TableTextColours {
    QColor name;
    QColor prompt;
    QColor button;
    QColor buttonDisabled;
};
TableTextColours tableTextColours(const QColor& table);

} // namespace core
