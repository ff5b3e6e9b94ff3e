#pragma once

#include "core/app/ImageSettings.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class TFreePanel;

// The enlarged image settings: a life-size mock-up of the card meaning window. The window
// stands for the meaning window, a card of the deck in use for the picture (drawn as the meaning
// window draws it in a box of the size applied) and a resizable panel for the text field. Save
// gives the sizes as they are on screen and the picture size last applied.
class TForm12 : public QDialog {
    Q_OBJECT
public:
    struct Request {
        core::ImageSettings settings;
        QSize screen; // the largest picture size taken
        QImage card;  // a card of the deck in use, shown in the picture's place; may be null
        QString caption, hint, width, height, apply, save, cancel, textField, doNotReverse,
            doNotEnlarge, notWholeNumbers;
        QString allowedSizes; // the allowed widths and heights in numbers: %1 to %2, %3 to %4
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
    QWidget* picture;     // the picture's box at the size last applied

    // The outer size the window stands for (its inside plus the frame).
    QSize outerSize() const;

public slots:
    void BitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text field keeps its right edge and its top, whichever edge is dragged.
    void FreePanel1Resize();

    QSize screen_;
    QString notWholeNumbers_;
    QString allowedSizes_;
    QWidget* panelPlace_; // holds the text field, as large as it is
};

} // namespace ui
