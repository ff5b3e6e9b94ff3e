#pragma once

#include "core/app/ImageSettings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class TFreePanel;

// The enlarged image settings: a life-size mock-up of the card meaning window. The window
// stands for the meaning window, a white rectangle for the picture and a resizable panel for
// the text field. Save gives the sizes as they are on screen and the picture size last applied.
class TForm12 : public QDialog {
    Q_OBJECT
public:
    struct Request {
        core::ImageSettings settings;
        QSize screen; // the largest picture size taken
        QString caption, hint, width, height, apply, save, cancel, textField, doNotReverse,
            doNotEnlarge, notWholeNumbers;
    };
    explicit TForm12(const Request& request, QWidget* parent = nullptr);

    // The settings as Save stores them.
    core::ImageSettings settings() const;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLineEdit* Edit2;
    QPushButton* BitBtn3; // Apply
    QCheckBox* CheckBox1; // do not reverse
    QCheckBox* CheckBox2; // do not enlarge
    TFreePanel* FreePanel1;
    QPushButton* BitBtn2; // Save
    QPushButton* BitBtn1; // Cancel
    QWidget* picture;     // the picture rectangle at the size last applied

    // The outer size the window stands for (its inside plus the frame).
    QSize outerSize() const;

public slots:
    void BitBtn3Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormResize();
    void FreePanel1Resize();

    QSize screen_;
    QString notWholeNumbers_;
};

} // namespace ui
