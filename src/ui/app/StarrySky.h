#pragma once

#include <QImage>

namespace ui {

// The About window's picture, drawn by the program: a black night sky with small stars and a
// bright yellow star at the upper left. The same picture every time.
QImage starrySky(QSize size = QSize(308, 243));

} // namespace ui
