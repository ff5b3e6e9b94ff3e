#pragma once

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace core {
struct ProgramState;
class PictureCache;
} // namespace core

namespace ui {

// The select-card dialog: a list of card titles with a preview, and the straight/reversed
// choice. Serves manual input (every card in play) and the significators (the Major Arcana and
// the court cards).
class TForm11 : public QDialog {
    Q_OBJECT
public:
    TForm11(const core::ProgramState& state, bool inputList, core::PictureCache& pictures,
            QWidget* parent = nullptr);

    // Selects the entry of card `actnum` in the significator list and shows its preview.
    void ClickQuer(int actnum);

    int inputnum = 0;
    bool inputrev = false;

    QListWidget* ListBox1;
    QGroupBox* RadioGroup1;
    QRadioButton* straightButton;
    QRadioButton* reversedButton;
    QLabel* Image1;
    QPushButton* Button1;
    QPushButton* Button2;

private slots:
    void ListBox1Click();
    void ListBox1DblClick();
    void Button1Click();

private:
    int selectedCard() const;
    const core::ProgramState& state_;
    core::PictureCache& pictures_;
    bool inputList_;
    QList<int> cards_;
};

} // namespace ui
