// The emblems of the Quillmere deck, built from circles, polygons and the card number.
#pragma once

#include <QColor>
#include <QPainter>

namespace deckgen {

struct QuillInks {
    QColor paper;
    QColor ink;
    QColor faint;
    QColor accent;
};

// Draws the emblem of card number (0 to 78) centred on the painter's origin, within a
// circle of radius about 130 units.
void drawQuillmereEmblem(QPainter& p, int number, const QuillInks& inks);

// The small mark of a suit (0 to 3) used in corners and pips.
void drawQuillmereSuitMark(QPainter& p, int suit, QPointF centre, qreal size, const QuillInks& inks,
                           bool filled);

} // namespace deckgen
