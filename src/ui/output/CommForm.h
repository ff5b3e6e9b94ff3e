#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace ui {

// The standing comments window: shown beside the table when a reading is saved or opened.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
};

} // namespace ui
