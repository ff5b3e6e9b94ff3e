#include "Resize.h"

#include "core/app/Defaults.h"
#include "ui/app/PanelCaption.h"
#include "ui/common/FitText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace ui {
namespace {

// The picture rectangle: white with a one-pixel black border.
class PictureRect : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The text field's right edge keeps this distance from the window's outer right edge, and its
// top stays at PanelTop, whichever edge is dragged.
constexpr int PanelRight = 29;
constexpr int PanelTop = 88;

// A label that ends where its edit box begins.
void placeBefore(QLabel* label, int right, int y) {
    label->adjustSize();
    label->move(right - label->width(), y);
}

} // namespace

TForm12::TForm12(const Request& request, QWidget* parent)
    : QDialog(parent), screen_(request.screen), notWholeNumbers_(request.notWholeNumbers) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(request.caption);
    setMinimumSize(240, 200);

    Label1 = new QLabel(request.hint, this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(24, 4, 385, 33);
    shrinkToFit(Label1);
    Edit1 = new QLineEdit(QString::number(request.settings.card.width()), this);
    Edit1->setGeometry(80, 43, 57, 21);
    Label2 = new QLabel(request.width, this);
    placeBefore(Label2, 76, 45);
    Edit2 = new QLineEdit(QString::number(request.settings.card.height()), this);
    Edit2->setGeometry(216, 43, 57, 21);
    Label3 = new QLabel(request.height, this);
    placeBefore(Label3, 212, 45);
    BitBtn3 = new QPushButton(request.apply, this);
    BitBtn3->setGeometry(320, 41, buttonWidth(BitBtn3, 75), 25);
    BitBtn3->setDefault(true);

    CheckBox1 = new QCheckBox(request.doNotReverse, this);
    CheckBox1->setChecked(request.settings.keepstraight);
    CheckBox1->adjustSize();
    CheckBox2 = new QCheckBox(request.doNotEnlarge, this);
    CheckBox2->setChecked(request.settings.keepactual);
    CheckBox2->adjustSize();

    FreePanel1 = new TFreePanel(this);
    FreePanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FreePanel1->setAutoFillBackground(true);
    QPalette white = FreePanel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    FreePanel1->setPalette(white);
    FreePanel1->setCaption(request.textField);
    // Smaller than this the field could not be gripped again.
    FreePanel1->setMinWidth(core::MinimumSize);
    FreePanel1->setMinHeight(core::MinimumSize);

    BitBtn2 = new QPushButton(request.save, this);
    BitBtn2->resize(buttonWidth(BitBtn2, 75), 24);
    BitBtn2->setAutoDefault(false);
    BitBtn1 = new QPushButton(request.cancel, this);
    BitBtn1->resize(buttonWidth(BitBtn1, 75), 24);
    BitBtn1->setAutoDefault(false);

    const QSize form = request.settings.form;
    resize(std::max(minimumWidth(), form.width() - core::defaults::FrameWidth),
           std::max(minimumHeight(), form.height() - core::defaults::FrameHeight));
    FreePanel1->resize(request.settings.memo);
    FormResize();

    picture = new PictureRect(this);
    picture->setGeometry(QRect(QPoint(24, 80), request.settings.card));
    picture->lower(); // the controls stay in front of a large picture

    connect(FreePanel1, &TPanelCaption::resized, this, &TForm12::FreePanel1Resize);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm12::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

QSize TForm12::outerSize() const {
    return size() + QSize(core::defaults::FrameWidth, core::defaults::FrameHeight);
}

core::ImageSettings TForm12::settings() const {
    return {outerSize(), picture->size(), FreePanel1->size(), CheckBox1->isChecked(),
            CheckBox2->isChecked()};
}

void TForm12::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TForm12::FormResize() {
    const int W = outerSize().width();
    const int H = outerSize().height();
    // A check box whose text is wider than the room beside the window's edge moves left.
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        box->move(std::min(W - 214, width() - box->width() - 8), box->y());
    CheckBox1->move(CheckBox1->x(), H - 130);
    CheckBox2->move(CheckBox2->x(), H - 100);
    // A button wider than its caption's usual 75 pixels grows to the left.
    BitBtn1->move(W - 126 + 75 - BitBtn1->width(), H - 70);
    BitBtn2->move(std::min(W - 222 + 75, BitBtn1->x() - 21) - BitBtn2->width(), H - 70);
    // The text field stays inside the window.
    FreePanel1->setMaximumSize(std::max(core::MinimumSize, W - PanelRight - 8),
                               std::max(core::MinimumSize, height() - PanelTop - 8));
    FreePanel1Resize();
}

void TForm12::FreePanel1Resize() {
    const int W = outerSize().width();
    const QPoint place(W - FreePanel1->width() - PanelRight, PanelTop);
    if (FreePanel1->pos() != place) FreePanel1->move(place);
}

void TForm12::BitBtn3Click() {
    const auto size = core::typedPictureSize(Edit1->text(), Edit2->text(), screen_);
    if (!size) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"), notWholeNumbers_,
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    picture->resize(*size);
    picture->update();
}

} // namespace ui
