#pragma once

#include "ui/common/ListChoiceDialog.h"

#include <QImage>
#include <QList>

#include <functional>

class QGroupBox;
class QRadioButton;

namespace ui {

// The select-card dialog: a list of card titles with a preview, and the straight/reversed
// choice. Serves manual input (every card in play) and the significators (the Major Arcana and
// the court cards).
class TForm11 : public ListChoiceDialog {
    Q_OBJECT
public:
    struct Request {
        QString caption;         // the window's title
        QString position;        // the position's explanation, shown above the list
        QList<int> cards;        // the card of each entry
        QStringList titles;      // entry for entry
        bool orientation = true; // offer straight or reversed (not for a significator)
        int preselect = -1;      // a card to select at once, or -1
        QString ok, cancel, orientationGroup, straight, reversed;
        // The preview of a card, turned when it lies reversed.
        std::function<QImage(int card, QSize size, bool reversed)> picture;
    };
    explicit TForm11(const Request& request, QWidget* parent = nullptr);

    // Selects the entry of card `actnum` and shows its preview.
    void ClickQuer(int actnum);

    int inputnum = 0;
    bool inputrev = false;

    QGroupBox* RadioGroup1;
    QRadioButton* straightButton;
    QRadioButton* reversedButton;
    QLabel* Image1;
    QLabel* positionText; // the position's explanation, wrapped

protected:
    bool choose(int row) override;
    void selected(int row) override;

private:
    void showPreview();

    QList<int> cards_;
    std::function<QImage(int, QSize, bool)> picture_;
};

} // namespace ui
