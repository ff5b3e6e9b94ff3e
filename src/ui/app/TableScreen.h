#pragma once

#include "core/app/TableObserver.h"
#include "ui/app/CardBacks.h"

#include <QFont>
#include <QObject>
#include <QPointer>

class QFrame;
class QLabel;
class QTimer;
class QToolButton;

namespace core {
class InterfaceTexts;
class PictureCache;
struct ProgramState;
} // namespace core

namespace ui {

class ClickableImage;
class SpreadAreaWidget;
class TableButton;
class TableCanvas;
class TForm9;

// The table as the user sees it: the deck pile or the row painted on the canvas, the buttons,
// the labels of the left column, the dividers, the spread area, the additional card and the
// comments window. It shows the program state whenever the operations say it changed.
class TableScreen : public QObject, public core::TableObserver {
    Q_OBJECT
public:
    TableScreen(const core::ProgramState& state, core::PictureCache& pictures, TableCanvas* canvas,
                QWidget* window);

    // The card backs of the pile, the row and face-down spread cards.
    void setBacks(const CardBacks& backs);
    // Places the controls for the window's size.
    void layOut();
    // The table colour on the canvas, the dividers, the spread area and the indicator.
    void applyBackground();
    // The pack's captions on the buttons and the comments window.
    void retranslate(const core::InterfaceTexts& texts);
    // Shows the spread on the table anew after a change of language or deck: the labels, every
    // position with its card and tip, and the additional card.
    void showSpreadAnew();
    // Shows the table from the state on the canvas: the row once it is dealt, else the deck pile.
    void FormPaint();

    void controlsChanged() override;
    void positionsRebuilt() override;
    void positionChanged(int position) override;
    void tipsChanged() override;
    bool showAdditionalCard() override;
    void tableChanged() override;
    void spreadAreaMoved() override;
    void hideComments() override;
    void showComments(const QString& comment) override;

    TableButton* SpeedButton1;
    TableButton* SpeedButton2;
    TableButton* SpeedButton3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QFrame* Panel1;
    QFrame* Panel2;
    SpreadAreaWidget* ScrollBox1;
    ClickableImage* AdditImg;
    QLabel* AdditCaption;     // "Additional card" above it
    QLabel* StatusLine;       // a short notice at the foot of the table, gone after a while
    TForm9* commfo = nullptr; // the comments window, once a reading brought a comment

    // Shows `text` in the status line for a few seconds.
    void showStatus(const QString& text);

signals:
    // The controls were brought up to date (the menu follows the busy flag).
    void controlsApplied();

private:
    // The left column: the spread's name, the prompt below it, and the additional card's caption;
    // the prompt ends above the caption while the additional card shows.
    void placeColumn();
    bool columnShown() const;
    void fitColumn();
    // The keys stay where they can act: off a button that is gone, and off Shuffle once it runs
    // (Space there would start it afresh) onto Stop.
    void keepKeyFocus();
    // What a screen reader says of the table and the additional card now.
    void tellAccessibility();

    const core::ProgramState& st;
    core::PictureCache& pictures_;
    TableCanvas* canvas_;
    QWidget* window_;
    // The comments window, made at its first use.
    TForm9* comments();
    void placeComments();
    void translateComments();
    CardBacks backs_;
    QTimer* statusTimer_;
    QPixmap cursorMark_;        // the row cursor's frame around a card of the row
    QFont columnFont_;          // the left column's font for the pack in use
    bool columnFitted_ = false; // columnFont_ and the caption's font fit the pack in use
};

} // namespace ui
