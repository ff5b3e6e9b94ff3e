#pragma once

#include "core/meanings/MeaningEdit.h"

#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {

// The card meaning window: the card large, its title, the meaning of its place and its meaning
// text, which the user may edit and save for the deck or as the language's default meaning.
class TForm4 : public QDialog, public core::MeaningQuestions {
    Q_OBJECT
public:
    struct Request {
        QString caption; // the card's title, with the reversed word when it lies reversed
        QString heading; // the meaning of its place, or the additional card's note
        QImage picture;  // drawn at `fit.picture` from the box's top-left corner; may be null
        core::PictureFit fit;
        QSize form; // bigformwidth × bigformheight: the outer size
        QSize memo; // memowidth × memoheight
        QString close, save;
        // The save-choice dialog and the question on closing.
        QString saveChoiceCaption, saveWithDeck, saveAsDefault, ok, cancel, discard;
        QString saveQuestion, saveQuestionCaption;
    };
    // `edit` holds the card's text and does the saving; the window fills the text from it.
    TForm4(const Request& request, core::MeaningEdit& edit, QWidget* parent = nullptr);

    std::optional<core::SaveChoice> chooseSaveTarget(const core::SaveChoice& current) override;
    CloseAnswer confirmSaveChanges() override;
    void showMessage(const QString& text) override;

    void done(int result) override;

    QFrame* Panel1;
    QLabel* Label1; // title
    QLabel* Label2; // heading
    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1; // Close
    QPushButton* BitBtn2; // Save

private:
    void Memo1Changed();
    void BitBtn2Click();

    Request request_;
    core::MeaningEdit& edit_;
};

} // namespace ui
