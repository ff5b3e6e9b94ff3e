#pragma once

#include "core/meanings/MeaningEdit.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace ui {

// The save-choice dialog of the meaning window: with the current deck, as the language's
// default meaning, or both. OK (enabled while a box is ticked) gives the boxes as they are;
// Cancel, Esc or the close box cancel the save.
class TForm13 : public QDialog {
    Q_OBJECT
public:
    struct Request {
        core::SaveChoice choice;
        QString caption, saveWithDeck, saveAsDefault, ok, cancel;
    };
    explicit TForm13(const Request& request, QWidget* parent = nullptr);

    core::SaveChoice choice() const;

    QCheckBox* CheckBox1; // with the current deck
    QCheckBox* CheckBox2; // as the default meaning
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel

private:
    void enableOk();
};

} // namespace ui
