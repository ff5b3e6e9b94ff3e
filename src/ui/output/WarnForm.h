#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace core {
class InterfaceTexts;
}

namespace ui {

// The warning shown when a reading made with a 79-card deck is opened while the chosen deck has
// 78 cards.
class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(const core::InterfaceTexts& texts, QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Button1;
};

} // namespace ui
