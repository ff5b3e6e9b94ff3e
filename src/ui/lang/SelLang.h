#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace core {
struct ProgramState;
}

namespace ui {

// The language selection dialog: the packs under Langs as the folder lists them. OK makes the
// chosen one the current language; the caller then reloads the texts. Cancel and Esc change
// nothing.
class TForm20 : public QDialog {
    Q_OBJECT
public:
    TForm20(core::ProgramState& state, QWidget* parent = nullptr);

    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;

private slots:
    void ListBox1Click();
    void ListBox1DblClick();
    void Button1Click();

private:
    core::ProgramState& state_;
};

} // namespace ui
