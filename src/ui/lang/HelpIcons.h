#pragma once

#include <QIcon>

enum class HelpIcon { StartPage, PreviousMark, NextMark };

// The help window's own tool icons: the desktop's icon when its theme has one, else a small
// drawing (a house for the start page, a marked word with an arrow for stepping the marks).
QIcon helpIcon(HelpIcon which);
