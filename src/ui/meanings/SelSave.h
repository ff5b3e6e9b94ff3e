#pragma once

#include "core/meanings/MeaningEdit.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace ui {

// The save-choice dialog of the meaning window: with the current deck, as the language's
// default meaning, or both. OK gives the boxes as they are; closing it any other way keeps the
// choice it was shown with.
class TForm13 : public QDialog {
    Q_OBJECT
public:
    struct Request {
        core::SaveChoice choice;
        QString caption, saveWithDeck, saveAsDefault, ok;
    };
    explicit TForm13(const Request& request, QWidget* parent = nullptr);

    core::SaveChoice choice() const;

    QCheckBox* CheckBox1; // with the current deck
    QCheckBox* CheckBox2; // as the default meaning
    QPushButton* Button1; // OK
};

} // namespace ui
