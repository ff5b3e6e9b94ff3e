#pragma once

#include "core/output/ReportRequest.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace core {
class InterfaceTexts;
}

namespace ui {

// The print settings dialog: the report kind and what the report holds. OK gives the settings;
// Cancel, Esc or the close box give nothing.
class TForm18 : public QDialog {
    Q_OBJECT
public:
    TForm18(const core::PrintSettings& current, const core::InterfaceTexts& texts,
            QWidget* parent = nullptr);

    // The settings as the dialog shows them now (the comment's lines joined by CR LF).
    core::PrintSettings settings() const;

    QGroupBox* RadioGroup1; // the report kind
    QRadioButton* htmlButton;
    QRadioButton* writerButton;
    QRadioButton* pdfButton;
    QCheckBox* CheckBox1;   // the spread view
    QGroupBox* RadioGroup2; // the view kind
    QRadioButton* schematicButton;
    QRadioButton* picturesButton;
    QCheckBox* CheckBox2; // full-size pictures
    QCheckBox* CheckBox3; // meanings
    QLabel* Label1;
    QPlainTextEdit* Memo1; // the comment
    QPushButton* Button1;  // OK
    QPushButton* Button2;  // Cancel

signals:
    // The user has chosen the Writer kind.
    void writerShown();

private:
    void RadioGroup1Click();
    void CheckBox1Click();
};

} // namespace ui
