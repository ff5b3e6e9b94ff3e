#include "WarnForm.h"

#include "core/lang/InterfaceTexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace ui {

TForm14::TForm14(const core::InterfaceTexts& texts, QWidget* parent) : QDialog(parent) {
    using core::Text;
    setWindowTitle(QStringLiteral("Quorvane"));
    setFixedSize(369, 120);
    Label1 = new QLabel(this);
    Label1->setGeometry(8, 24, 353, 49);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = Label1->font();
    bold.setPixelSize(13);
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette maroon = Label1->palette();
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label1->setPalette(maroon);
    Label1->setText(texts.text(Text::ExtraDeckWarning) + u' ' +
                    texts.text(Text::ExtraDeckWarningEnd));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(144, 88, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // A pack's wording that needs more lines than the label holds makes the window taller.
    const int extra = std::max(0, Label1->heightForWidth(Label1->width()) - Label1->height());
    if (extra > 0) {
        setFixedSize(width(), height() + extra);
        Label1->resize(Label1->width(), Label1->height() + extra);
        Button1->move(Button1->x(), Button1->y() + extra);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace ui
