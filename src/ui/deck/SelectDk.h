#pragma once

#include "core/deck/DeckChoice.h"
#include "ui/common/ListChoiceDialog.h"

class QGroupBox;
class QRadioButton;

namespace core {
class InterfaceTexts;
}

namespace ui {

// The deck selection dialog: the decks found under Pics and the two naming options of the card
// titles. OK gives the choice; Cancel gives nothing.
class TForm3 : public ListChoiceDialog {
    Q_OBJECT
public:
    struct Request {
        QStringList decks;
        core::DeckChoice current;
    };
    TForm3(const Request& request, const core::InterfaceTexts& texts, QWidget* parent = nullptr);

    // What OK chose: the selected deck with the options (the current deck when there is none).
    core::DeckChoice choice() const { return choice_; }

    QGroupBox* RadioGroup1; // the sequence of the court cards
    QRadioButton* traditionalButton;
    QRadioButton* newAgeButton;
    QGroupBox* RadioGroup2; // the numeral of the Strength card
    QRadioButton* viiiButton;
    QRadioButton* xiButton;

protected:
    bool choose(int row) override;

private:
    QStringList decks_;
    core::DeckChoice choice_;
};

} // namespace ui
