#pragma once

#include <QPlainTextEdit>

namespace ui {

// A plain text box for a text the program saves as a text file of at most `maxBytes` (a
// TextLimit, counted as the file is written). Text pasted, dropped or typed is cut to what still
// fits, so whatever is saved opens again. It also stays quick to lay out: a text with a run of
// thousands of characters and no place to break a line is wrapped anywhere, for looking for word
// boundaries in it takes seconds.
class BoundedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit BoundedTextEdit(qint64 maxBytes, QWidget* parent = nullptr);

    // How many bytes the text takes as a saved text file.
    static qint64 savedSize(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What of `text` still fits in place of the selection.
    QString fitting(const QString& text) const;
    void chooseWrapping();

    qint64 maxBytes_;
};

} // namespace ui
