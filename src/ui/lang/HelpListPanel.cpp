#include "HelpListPanel.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

HelpListPanel::HelpListPanel(const QString& placeholder, QAbstractItemView* list, QWidget* parent)
    : QWidget(parent), m_list(list) {
    m_field = new QLineEdit(this);
    m_field->setPlaceholderText(placeholder);
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_field);
    layout->addWidget(m_note);
    layout->addWidget(m_list, 1);
}

void HelpListPanel::setUnavailable(const QString& why) {
    m_field->setEnabled(false);
    m_list->setEnabled(false);
    setNote(why);
}

void HelpListPanel::setNote(const QString& text) {
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

bool HelpListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && selectFirst()) {
        m_list->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
