#pragma once

#include <QWidget>

class QAbstractItemView;
class QLabel;
class QLineEdit;

// What the help window's index and search share: a field to type into above a list, and a note
// between them for what the list cannot show. Down in the field goes to the list.
class HelpListPanel : public QWidget {
    Q_OBJECT

public:
    QLineEdit* field() const { return m_field; }

protected:
    // `list` becomes the panel's child, below the field and the note.
    HelpListPanel(const QString& placeholder, QAbstractItemView* list, QWidget* parent);

    // The help file has nothing for this panel: field and list are off, the note says why.
    void setUnavailable(const QString& why);
    // Shows `text` between field and list; an empty text hides the note.
    void setNote(const QString& text);
    // Down in the field: makes the first item current unless one is; false when the list shows
    // nothing to go to.
    virtual bool selectFirst() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_field = nullptr;
    QLabel* m_note = nullptr;
    QAbstractItemView* m_list = nullptr;
};
