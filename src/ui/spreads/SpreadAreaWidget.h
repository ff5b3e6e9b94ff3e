#pragma once

#include "core/deck/CardNumbers.h"
#include "core/spreads/PositionPicture.h"
#include "ui/spreads/PositionImage.h"

#include <QPixmap>
#include <QPointer>
#include <QScrollArea>

#include <array>

namespace core {
class PictureCache;
struct ProgramState;
} // namespace core

namespace ui {

// The spread area (ScrollBox1): the pictures of the spread's positions in a scrolled area, the
// marker beyond the farthest one, the toggled view that lets the area fill the table, and
// scrolling by the mouse wheel, on the area or anywhere on the table.
class SpreadAreaWidget : public QScrollArea {
    Q_OBJECT
public:
    SpreadAreaWidget(const core::ProgramState& state, core::PictureCache& pictures, QWidget* table);

    // The card back put on positions that hold a card lying face down.
    QPixmap largeBack;

    // New position pictures for the state's spread.
    void rebuild();
    // Draws position i from the state: empty frame with its label, card back or card face.
    void renderPosition(int i);
    // The face-up card at position i as the area shows it (from the picture cache); null when the
    // position shows no card's face.
    QImage shownPicture(int i);
    // Redraws the empty positions in the table colour.
    void repaintEmptyPositions();
    void applyTips();
    // The keyboard's mark on position i (none for -1), brought into view.
    void setMark(int position);
    void applyTableColor();
    // Puts the area where the table wants it: its place beside the row, or, in the toggled view
    // (Remove deck), the whole table.
    void applyPlace();
    // The area's place beside the row, for the window's size.
    void setHome(const QRect& place) { home_ = place; }
    QRect home() const { return home_; }
    void WMMouseWheel(int delta);
    // Where the positions' pictures come from: the deck's faces, the card back, the table.
    core::PositionSources positionSources() const;

    QWidget* content() const { return content_; }

    std::array<QPointer<PositionImage>, core::MaxCards> crdbmp;

signals:
    void positionClicked(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const core::ProgramState& st;
    core::PictureCache& pictures_;
    QWidget* table_;
    QWidget* content_;
    QWidget* specImg_;
    QRect home_; // the place beside the row (oldrct)
};

} // namespace ui
