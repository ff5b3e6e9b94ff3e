#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace ui {

// The comments window. A save shows one modally to ask for the reading's comment: OK keeps the
// text, "No comments" (or Esc) leaves the comment empty. The table keeps a standing one that
// shows the comment of an opened reading beside the table, with OK alone.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // The pack's caption and button texts; buttons too narrow for their text grow.
    void setTexts(const QString& caption, const QString& ok, const QString& noComments);
    // The standing window beside the table: OK alone, in the middle.
    void makeStanding();

    // The comment with its lines joined by CR LF.
    QString comment() const;
    // Shows `comment` (lines joined by CR LF or LF).
    void setComment(const QString& comment);

    QPlainTextEdit* Memo1;
    QPushButton* Button1; // OK
    QPushButton* Button2; // No comments

protected:
    // Enter on the window or on either button is OK; Enter in the memo starts a new line.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
