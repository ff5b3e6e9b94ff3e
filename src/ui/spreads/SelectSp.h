#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace core {
struct ProgramState;
}

namespace ui {

// The spread selection dialog: the catalogue by display name; OK gives the internal name.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(const core::ProgramState& state, QWidget* parent = nullptr);

    bool foredit = false;
    QStringList RealBox; // internal names, entry for entry
    QString chosen;      // the internal name chosen with OK (empty with an empty catalogue)

    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label1;

private slots:
    void ListBox1Click();
    void ListBox1DblClick();
    void Button1Click();
};

} // namespace ui
