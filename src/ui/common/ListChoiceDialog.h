#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace ui {

// A dialog that offers a list to choose from, with OK and Cancel: the spread, deck, language and
// card dialogs. OK waits for an entry to be selected; a double click or Enter on an entry is OK;
// Esc anywhere is Cancel. When there is nothing to choose, a notice takes the list's place and
// OK only closes the dialog.
class ListChoiceDialog : public QDialog {
    Q_OBJECT
public:
    QListWidget* ListBox1;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel
    QLabel* Label1;       // the notice shown when there is nothing to choose

protected:
    // The design's sizes: the window's and the list's are the least they take; the buttons'
    // width and the gap between them are kept.
    struct Layout {
        QSize size;
        QRect list;
        QRect ok;
        QRect cancel;
        QRect notice;
    };
    ListChoiceDialog(const QString& caption, const Layout& layout, const QString& ok,
                     const QString& cancel, QWidget* parent);

    // Shows `widget` at the right of the list, below what was added before.
    void addBeside(QWidget* widget);
    // Fills the list and selects the entry `selected` (none when -1).
    void setEntries(const QStringList& entries, int selected);
    // Nothing to choose: the notice replaces the list and Cancel, and OK moves to the middle.
    void showNotice(const QString& text);
    // The selected entry, or -1.
    int selectedRow() const;
    // OK was pressed with `row` selected (-1 when the notice is shown); true closes the dialog.
    virtual bool choose(int row) = 0;
    // An entry became the selected one.
    virtual void selected(int /*row*/) {}

private slots:
    void ListBox1Click();
    void ListBox1DblClick();
    void Button1Click();

private:
    QVBoxLayout* beside_;
    QSpacerItem* room_; // keeps the design's room at the right of the list
};

} // namespace ui
