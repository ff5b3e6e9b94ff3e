// The fonts the cards are lettered in: DejaVu Serif and Sans when present, else the default font.
#pragma once

#include <QFont>

namespace deckgen {

// Registers the DejaVu font files; call once after the QGuiApplication exists.
void loadFonts();

QFont serifFont(qreal pixelSize, bool bold = false);
QFont sansFont(qreal pixelSize, bool bold = false);

} // namespace deckgen
