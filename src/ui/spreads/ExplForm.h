#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {

// The explanation dialog of the spread editor: the explanation of a position with its
// significator mark, or the name of a new spread.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    struct Request {
        QString caption;
        QString text;            // what the edit box shows at first
        bool namespread = false; // asks for a spread's name: no significator box
        bool significator = false;
        QString quername;         // the explanation of a significator
        QString significatorMark; // the significator box's caption
        QString ok, cancel;
    };
    explicit TForm7(const Request& request, QWidget* parent = nullptr);

    // What OK gives: the edit box's text and the significator box's state.
    QString text() const;
    bool significator() const;

    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel

private slots:
    void CheckBox1Click(bool checked);

private:
    QString quername;
    QString typed_; // the explanation before the box was ticked
};

} // namespace ui
