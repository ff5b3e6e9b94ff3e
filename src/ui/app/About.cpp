#include "About.h"

#include "ui/app/StarrySky.h"
#include "ui/common/ButtonRow.h"
#include "ui/spreads/PositionImage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ui {
namespace {

QFont roboto(int pixels, bool bold = false, bool underline = false) {
    QFont f(QStringLiteral("Roboto"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

ClickableImage* label(const QString& text, const QFont& font, const QColor& colour,
                      bool blackBackground, QWidget* parent) {
    auto* l = new ClickableImage(text, parent);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Window, Qt::black);
    l->setPalette(p);
    l->setAutoFillBackground(blackBackground);
    return l;
}

} // namespace

TForm6::TForm6(const Request& request, QWidget* parent)
    : QDialog(parent), openHelp_(request.openHelp) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(request.caption);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    // The picture at its own size at the top left, the texts and the button laid over it; the
    // rest of the window, when a long translation makes it larger, is black.
    Image1 = new ClickableImage(this);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(starrySky()));
    Image1->setMinimumSize(325, 341);

    Label1 = label(QStringLiteral("Quorvane " QUORVANE_VERSION), roboto(24, true), Qt::yellow, true,
                   Image1);
    Label3 = label(request.helpLink, roboto(19, false, true), Qt::cyan, false, Image1);
    Label3->setCursor(Qt::PointingHandCursor);
    // One line as a rule; a long translation takes more lines above the button.
    Label2 = label(request.notice, roboto(13, true), Qt::white, true, Image1);
    Label2->setWordWrap(true);
    Label2->setFixedWidth(241);
    Label2->setMinimumHeight(25);
    Button1 = new QPushButton(request.ok, Image1);
    Button1->setDefault(true);

    auto* over = new QVBoxLayout(Image1);
    over->setContentsMargins(16, 40, 16, 28);
    over->setSpacing(0);
    // The name beside the picture's star.
    auto* name = new QHBoxLayout;
    name->addSpacing(104 - 16);
    name->addWidget(Label1);
    name->addStretch();
    over->addLayout(name);
    over->addSpacing(50);
    over->addWidget(Label3, 0, Qt::AlignHCenter);
    over->addStretch(1);
    over->addWidget(Label2, 0, Qt::AlignHCenter);
    over->addSpacing(14);
    over->addLayout(centredButtons({Button1}));
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(Image1);
    whole->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();

    connect(Image1, &ClickableImage::clicked, this, &TForm6::Image1Click);
    connect(Label1, &ClickableImage::clicked, this, &TForm6::Image1Click);
    connect(Label2, &ClickableImage::clicked, this, &TForm6::Image1Click);
    connect(Label3, &ClickableImage::clicked, this, &TForm6::Label3Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->geometry().center() - rect().center());
}

void TForm6::Image1Click() {
    reject();
}

void TForm6::Label3Click() {
    if (openHelp_) openHelp_();
}

} // namespace ui
