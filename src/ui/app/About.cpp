#include "About.h"

#include "ui/app/StarrySky.h"
#include "ui/spreads/PositionImage.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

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
    setFixedSize(325, 341);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    // The picture at its own size at the top left; the rest of the window is black.
    Image1 = new ClickableImage(this);
    Image1->setGeometry(rect());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(starrySky()));

    Label1 = label(QStringLiteral("Quorvane " QUORVANE_VERSION), roboto(24, true), Qt::yellow, true,
                   this);
    Label1->adjustSize();
    Label1->move(104, 40);

    Label3 = label(request.helpLink, roboto(19, false, true), Qt::cyan, false, this);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->adjustSize();
    Label3->move(56, 120);

    // One line as a rule; a long translation takes a second one above the button.
    Label2 = label(request.notice, roboto(13, true), Qt::white, true, this);
    Label2->setWordWrap(true);
    Label2->setGeometry(48, 249, 241, std::max(25, Label2->heightForWidth(241)));

    Button1 = new QPushButton(request.ok, this);
    Button1->setGeometry(130, 288, 75, 25);
    Button1->setDefault(true);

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
