#pragma once

#include <QToolButton>

namespace ui {

// A button that lies on the table (Shuffle, Stop, Cut deck): its caption in the table's text
// colour, a thin frame that shows it is a button, a lighter ground under the mouse, a darker one
// while pressed, and a bright double frame while it has the keyboard's focus. It never takes the
// focus from a click, so the table keeps the keys.
class TableButton : public QToolButton {
    Q_OBJECT
public:
    explicit TableButton(QWidget* table);

    // The caption's colours (enabled and greyed out) and the focus frame's, for the table's colour.
    void setColours(const QColor& caption, const QColor& disabled, const QColor& focus);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor caption_ = Qt::cyan;
    QColor disabled_ = Qt::darkCyan;
    QColor focus_ = Qt::white;
};

} // namespace ui
