#include "WarnForm.h"

#include "core/lang/InterfaceTexts.h"
#include "ui/common/ButtonRow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ui {

TForm14::TForm14(const core::InterfaceTexts& texts, QWidget* parent) : QDialog(parent) {
    using core::Text;
    setWindowTitle(QStringLiteral("Quorvane"));
    Label1 = new QLabel(this);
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
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The warning keeps its width; a pack's wording that needs more lines makes the window
    // taller.
    Label1->setFixedWidth(353);
    Label1->setMinimumHeight(49);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 24, 8, 7);
    layout->setSpacing(15);
    layout->addWidget(Label1);
    layout->addLayout(centredButtons({Button1}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace ui
