#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

namespace core {

class Spread;
struct ReportRequest;
class ReportProgress;

// The spread view of a report (1000.png): its size, and where each position's rectangle and
// label go, in the view's pixels.
struct PrintViewLayout {
    int spanX = 0;
    int spanY = 0;
    QSize size;         // W x H
    QSize card;         // cw x ch, every position's rectangle
    QList<QRect> cards; // one per position, at (x1, y1)
    QList<QString> labels;
    QList<QPoint> labelAt; // the label's top-left corner
};

// `cardSize` is the size of the position pictures on the table; `markerTop` the top of the spread
// area's marker in the area's content coordinates (so scrolling changes nothing).
PrintViewLayout printViewLayout(const Spread& spp, QSize cardSize, int markerTop, bool schematic);

// File names in the report's folder: each card's picture a JPEG file ("<i>.jpg"), or a PNG file
// ("<i>.png") for a deck of PNG pictures; the view a PNG file when it is drawn as a schema, a JPEG
// file when it shows the cards' pictures.
QString printImageName(const ReportRequest& request, int position);
QString printViewImageName(bool schematic); // "1000.png" or "1000.jpg"

// A real tarot card, as "Print full size card images" prints every card whatever the pixel size
// of its picture: at most 70 x 120 mm, in millimetres.
inline constexpr QSizeF PrintedCardMm{70, 120};
QSizeF printedCardSize(QSize pixels);

// Writes the report pictures into the report's folder: each position's card at its full size,
// turned when it lies reversed (the deck's JPEG file as it is, or turned without losing any of
// its quality), and the spread view. A position whose picture cannot be read or written is left
// out without a word; false when the spread view cannot be written.
// When `progress` says the user has cancelled, the pictures not yet made are left out.
// `written`, when given, hears of each position whose picture is in the folder as soon as it is,
// from the thread that wrote it, while the others are still being made.
bool MakePrintImages(const ReportRequest& request, const ReportProgress* progress = nullptr,
                     const std::function<void(int position)>& written = {});

} // namespace core
