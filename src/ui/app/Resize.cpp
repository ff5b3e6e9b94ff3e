#include "Resize.h"

#include "core/app/Defaults.h"
#include "core/meanings/MeaningEdit.h"
#include "ui/app/PanelCaption.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

// The picture's box: the card drawn as the meaning window draws it, stretched to the box in its
// proportions or at its own size ("Do not enlarge"), the rest of the box outlined. Without a
// card, a white rectangle with a black border.
class PictureBox : public QWidget {
public:
    PictureBox(const QImage& card, const QCheckBox* keepActual, QWidget* parent)
        : QWidget(parent), card_(card), keepActual_(keepActual) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect box = rect().adjusted(0, 0, -1, -1);
        if (card_.isNull()) {
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRect(box);
            return;
        }
        const core::PictureFit fit =
            core::fitPicture(card_.size(), size(), keepActual_->isChecked());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), fit.picture), card_);
        p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        p.drawRect(box);
    }

private:
    QImage card_;
    const QCheckBox* keepActual_;
};

} // namespace

TForm12::TForm12(const Request& request, QWidget* parent)
    : QDialog(parent), screen_(request.screen), notWholeNumbers_(request.notWholeNumbers),
      allowedSizes_(request.allowedSizes) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(request.caption);

    Label1 = new QLabel(request.hint, this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = new QLabel(request.width, this);
    Edit1 = new QLineEdit(QString::number(request.settings.card.width()), this);
    Label3 = new QLabel(request.height, this);
    Edit2 = new QLineEdit(QString::number(request.settings.card.height()), this);
    for (QLineEdit* edit : {Edit1, Edit2})
        edit->setFixedWidth(std::max(57, edit->fontMetrics().horizontalAdvance(u'0') * 6 + 12));
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    BitBtn3 = new QPushButton(request.apply, this);
    BitBtn3->setDefault(true);

    CheckBox1 = new QCheckBox(request.doNotReverse, this);
    CheckBox1->setChecked(request.settings.keepstraight);
    CheckBox2 = new QCheckBox(request.doNotEnlarge, this);
    CheckBox2->setChecked(request.settings.keepactual);

    picture = new PictureBox(request.card, CheckBox2, this);
    picture->setFixedSize(request.settings.card);
    connect(CheckBox2, &QCheckBox::toggled, picture, qOverload<>(&QWidget::update));

    // The text field lies over a place of its own size that the layout keeps at the right edge;
    // dragging the field's edges resizes the place, and the layout makes room.
    panelPlace_ = new QWidget(this);
    panelPlace_->installEventFilter(this);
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
    FreePanel1->resize(request.settings.memo);
    if (!request.screen.isEmpty()) FreePanel1->setMaximumSize(request.screen);

    auto* buttons = new QDialogButtonBox(this);
    BitBtn2 = buttons->addButton(QDialogButtonBox::Save);
    BitBtn1 = buttons->addButton(QDialogButtonBox::Cancel);
    BitBtn2->setText(request.save);
    BitBtn1->setText(request.cancel);
    for (QPushButton* b : {BitBtn2, BitBtn1}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(75);
    }

    auto* sizes = new QHBoxLayout;
    sizes->addWidget(Label2);
    sizes->addWidget(Edit1);
    sizes->addSpacing(16);
    sizes->addWidget(Label3);
    sizes->addWidget(Edit2);
    sizes->addSpacing(24);
    sizes->addWidget(BitBtn3);
    sizes->addStretch(1);

    auto* options = new QVBoxLayout;
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    options->addSpacing(8);
    options->addWidget(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(panelPlace_, 0, Qt::AlignRight | Qt::AlignTop);
    right->addStretch(1);
    right->addLayout(options);

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    body->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    body->addLayout(right, 1);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(24, 8, 24, 16);
    all->addWidget(Label1);
    all->addLayout(sizes);
    all->addSpacing(8);
    all->addLayout(body, 1);

    FreePanel1Resize();
    const QSize form = request.settings.form;
    resize(QSize(form.width() - core::defaults::FrameWidth,
                 form.height() - core::defaults::FrameHeight)
               .expandedTo(minimumSizeHint()));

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

void TForm12::FreePanel1Resize() {
    // The layout then moves the place, and the field with it (eventFilter).
    panelPlace_->setFixedSize(FreePanel1->size());
}

bool TForm12::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panelPlace_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        FreePanel1->setGeometry(panelPlace_->geometry());
    return QDialog::eventFilter(watched, event);
}

void TForm12::BitBtn3Click() {
    const auto size = core::typedPictureSize(Edit1->text(), Edit2->text(), screen_);
    if (!size) {
        // The rule in words, then the numbers it allows on this screen.
        QString text = notWholeNumbers_;
        if (!screen_.isEmpty() && !allowedSizes_.isEmpty())
            text += QStringLiteral("\n\n") + allowedSizes_.arg(core::MinimumSize)
                                                 .arg(screen_.width())
                                                 .arg(core::MinimumSize)
                                                 .arg(screen_.height());
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"), text, QMessageBox::Ok,
                        this);
        box.exec();
        return;
    }
    picture->setFixedSize(*size);
}

} // namespace ui
