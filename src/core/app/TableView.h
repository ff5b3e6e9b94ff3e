#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace core {

// What the table's operations ask of the screen. The main window implements it; tests put in a
// recording fake, so a whole reading can be laid without a window.
class TableView {
public:
    virtual ~TableView() = default;

    // The main window's outer size (the layouts are reckoned from it).
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;

    // A message box with OK.
    virtual void showMessage(const QString& text) = 0;

    // The spread selection dialog with the given caption; the chosen internal name, or nothing
    // when cancelled. An OK with an empty catalogue gives an empty name.
    virtual std::optional<QString> chooseSpread(const QString& caption, bool forEdit) = 0;

    struct CardChoice {
        int card = 0;
        bool reversed = false;
    };
    struct CardRequest {
        QString caption;
        bool inputList = false;    // the list of every card in play, else the significator list
        bool significator = false; // the card lies upright: no straight/reversed choice
        int preselect = -1;        // a card to select at once, or -1
    };
    // The select-card dialog; nothing when cancelled.
    virtual std::optional<CardChoice> chooseCard(const CardRequest& request) = 0;

    // The card meaning window for a card; `position` is the text of its place in the spread.
    virtual void openMeaning(int card, bool reversed, const QString& position) = 0;

    // The state changed in these ways; show it.
    virtual void controlsChanged() = 0;             // buttons, labels, spread area, indicator
    virtual void positionsRebuilt() = 0;            // new position images for the spread
    virtual void positionChanged(int position) = 0; // a position was laid or turned up
    virtual void tipsChanged() = 0;
    virtual void additionalCardChanged() = 0;
    virtual void tableChanged() = 0; // redraw the table from the state
    virtual void hideComments() = 0;

    // Drawing on the table for the animations (they draw over what the table shows).
    virtual void drawLargeBack(QPoint at) = 0;
    virtual QImage grabTable(QRect rect) = 0;
    virtual void drawOnTable(const QImage& picture, QPoint at, QRect source) = 0;
    virtual void fillTable(QRect rect) = 0; // in the table colour
    virtual void flushTable() = 0;          // show what has been drawn
};

} // namespace core
