#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace core {
struct ProgramState;
}

namespace ui {

// The deck selection dialog: the decks found under Pics and the two naming options of the card
// titles. OK makes the choice current and rebuilds the titles; Cancel changes nothing.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(core::ProgramState& state, QWidget* parent = nullptr);

    QListWidget* ListBox1;
    QGroupBox* RadioGroup1; // the sequence of the court cards
    QRadioButton* traditionalButton;
    QRadioButton* newAgeButton;
    QGroupBox* RadioGroup2; // the numeral of the Strength card
    QRadioButton* viiiButton;
    QRadioButton* xiButton;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void ListBox1Click();
    void ListBox1DblClick();
    void Button1Click();

private:
    core::ProgramState& state_;
};

} // namespace ui
