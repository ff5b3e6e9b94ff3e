#pragma once

#include <initializer_list>

class QHBoxLayout;
class QPushButton;

namespace ui {

// The dialog's buttons in one row in the middle, `gap` pixels apart, each at least `minWidth`
// wide; a longer caption widens its button and the dialog with it.
QHBoxLayout* centredButtons(std::initializer_list<QPushButton*> buttons, int minWidth = 75,
                            int gap = 24);

} // namespace ui
