#include "EditForm.h"

#include "core/lang/FailureMessage.h"

#include "ui/spreads/EditorIcons.h"
#include "ui/spreads/ExplForm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

using core::Text;

namespace {

QToolButton* speedButton(QWidget* parent, EditorIcon icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIcon(editorIcon(icon));
    b->setToolTip(tip);
    // Like the table's buttons they never take the focus: the keys belong to the layout.
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = b->font();
    f.setBold(true);
    f.setPixelSize(13);
    b->setFont(f);
    return b;
}

} // namespace

TForm5::TForm5(const Request& request, QWidget* parent) : QDialog(parent), request_(request) {
    FormCreate();
}

void TForm5::FormCreate() {
    const core::InterfaceTexts& texts = request_.texts;
    setFocusPolicy(Qt::StrongFocus);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    QPalette palette = ScrollBox1->viewport()->palette();
    palette.setColor(QPalette::Window, request_.tableColor);
    ScrollBox1->viewport()->setPalette(palette);
    content_ = new QWidget;
    content_->resize(1, 1);
    ScrollBox1->setWidget(content_);

    SpeedButton1 = speedButton(this, EditorIcon::Add, texts.text(Text::EditorAddTip));
    SpeedButton2 = speedButton(this, EditorIcon::Delete, texts.text(Text::EditorDeleteTip));
    SpeedButton3 =
        speedButton(this, EditorIcon::Explanation, texts.text(Text::EditorExplanationTip));
    SpeedButton4 = speedButton(this, EditorIcon::Save, texts.text(Text::EditorSaveTip));
    SpeedButton5 = speedButton(this, EditorIcon::Cancel, texts.text(Text::Cancel));
    SpeedButton1->setText(texts.text(Text::EditorAdd));
    SpeedButton2->setText(texts.text(Text::EditorDelete));
    SpeedButton3->setText(texts.text(Text::EditorExplanation));
    SpeedButton4->setText(texts.text(Text::Save));
    SpeedButton5->setText(texts.text(Text::Cancel));
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm5::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm5::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm5::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm5::SpeedButton5Click);

    Label1 = new QLabel(texts.text(Text::EditorHint), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = Label1->font();
    small.setPixelSize(11);
    Label1->setFont(small);

    layOutControls();

    if (request_.createnew) {
        setWindowTitle(texts.text(Text::EditorNewSpread));
        editor_.startNew(request_.windowWidth);
    } else {
        setWindowTitle(texts.text(Text::EditorEditSpread) + QStringLiteral(" '") +
                       request_.sprname + u'\'');
        spreadRead_ = editor_.load(request_.folders, request_.language, request_.sprname,
                                   request_.windowWidth, request_.cardWidth);
    }
    showPositions();
}

void TForm5::layOutControls() {
    // The area as large as the table's spread area at least; below it the hint on a line of its
    // own, wrapped, never cut; then the buttons.
    ScrollBox1->setMinimumSize(request_.area);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addSpacing(17);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton4);
    buttons->addWidget(SpeedButton5);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(16, 16, 10, 8);
    all->setSpacing(6);
    all->addWidget(ScrollBox1, 1);
    all->addWidget(Label1);
    all->addLayout(buttons);
    // The design widths, wider where a language's caption needs more room.
    SpeedButton1->setMinimumSize(89, 25);
    SpeedButton2->setMinimumSize(81, 25);
    SpeedButton3->setMinimumSize(121, 25);
    SpeedButton4->setMinimumSize(97, 25);
    SpeedButton5->setMinimumSize(81, 25);
    resize(minimumSizeHint());
}

void TForm5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setFocus();
    if (!spreadRead_) {
        const core::Failure failure = spreadRead_.failure();
        spreadRead_ = {};
        // Over the open editor, which shows what could be read.
        QTimer::singleShot(0, this, [this, failure] {
            showMessage(core::failureMessage(request_.texts.text(Text::SpreadDamaged), failure,
                                             request_.texts));
        });
    }
}

void TForm5::showPositions() {
    const int n = editor_.count();
    for (int i = 0; i < core::Spread::MaxPositions; ++i) {
        if (i >= n) {
            delete crdbmp[i];
            crdbmp[i] = nullptr;
            continue;
        }
        if (!crdbmp[i]) {
            auto* frame = new LayoutFrame(i, content_);
            frame->resize(request_.positionSize);
            connect(frame, &LayoutFrame::pressed, this, &TForm5::imdown);
            connect(frame, &LayoutFrame::dragged, this, &TForm5::immouse);
            connect(frame, &LayoutFrame::released, this, &TForm5::imup);
            crdbmp[i] = frame;
            frame->show();
        }
        showPosition(i);
    }
    updateExtent();
}

void TForm5::showPosition(int i) {
    LayoutFrame* frame = crdbmp[i];
    if (!frame || i >= editor_.count()) return;
    frame->move(editor_.place(i));
    frame->setLook(editor_.label(i), request_.tableColor, i == editor_.activeim);
    frame->setToolTip(editor_.label(i) + editor_.spp.positions[i].explanation);
}

void TForm5::updateExtent() {
    QRect covered(QPoint(0, 0), ScrollBox1->viewport()->size());
    for (const auto& frame : crdbmp)
        if (frame) covered |= frame->geometry().adjusted(0, 0, 10, 10);
    content_->resize(covered.right() + 1, covered.bottom() + 1);
}

void TForm5::MakeInactive(int i) {
    if (i >= 0 && i < editor_.count() && crdbmp[i])
        crdbmp[i]->setLook(editor_.label(i), request_.tableColor, false);
}

void TForm5::MakeActive(int i) {
    MakeInactive(editor_.activeim);
    editor_.MakeActive(i);
    showPosition(editor_.activeim);
    if (LayoutFrame* frame = crdbmp[editor_.activeim]) frame->raise();
}

void TForm5::imdown(int tag, Qt::MouseButton button) {
    MakeActive(tag);
    if (button == Qt::RightButton) SpeedButton3Click();
}

void TForm5::immouse(int tag, QPoint place) {
    editor_.moveTo(tag, place);
    showPosition(tag);
}

void TForm5::imup(int tag) {
    showPosition(tag);
    updateExtent();
}

void TForm5::moveActiveBy(int dx, int dy) {
    const int a = editor_.activeim;
    if (a < 0 || a >= editor_.count()) return;
    editor_.moveTo(a, editor_.place(a) + QPoint(dx, dy));
    showPosition(a);
    updateExtent();
    ScrollBox1->ensureWidgetVisible(crdbmp[a], 10, 10);
}

void TForm5::SpeedButton1Click() {
    // The new position where it can be seen: in the part of the area in view.
    const QRect view(QPoint(ScrollBox1->horizontalScrollBar()->value(),
                            ScrollBox1->verticalScrollBar()->value()),
                     ScrollBox1->viewport()->size());
    if (!editor_.add(view, request_.positionSize)) return;
    showPositions();
    MakeActive(editor_.activeim);
    ScrollBox1->ensureWidgetVisible(crdbmp[editor_.activeim], 10, 10);
}

void TForm5::SpeedButton2Click() {
    if (!editor_.deleteActive()) return;
    showPositions();
}

void TForm5::SpeedButton3Click() {
    const int a = editor_.activeim;
    if (a < 0 || a >= editor_.count()) return;
    const core::InterfaceTexts& texts = request_.texts;
    const core::Spread& spp = editor_.spp;
    TForm7::Request r;
    r.caption = texts.text(Text::ExplanationCaption) + spp.positionLabel(a, true);
    r.text = spp.positions[a].explanation;
    r.significator = spp.positions[a].significator;
    r.quername = texts.text(Text::SignificatorExplanation);
    r.significatorMark = texts.text(Text::SignificatorCheckBox);
    r.ok = texts.text(Text::Ok);
    r.cancel = texts.text(Text::Cancel);
    TForm7 dialog(r, this);
    if (dialog.exec() != QDialog::Accepted) return;
    editor_.setExplanation(a, dialog.text(), dialog.significator());
    showPositions();
}

void TForm5::SpeedButton4Click() {
    if (editor_.Save(*this, request_.texts, request_.catalogue, request_.folders)) accept();
}

void TForm5::SpeedButton5Click() {
    reject();
}

void TForm5::reject() {
    // Cancel, Esc and the window's close button ask before changes are dropped.
    if (editor_.modified()) {
        const core::InterfaceTexts& texts = request_.texts;
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        texts.text(Text::EditorUnsavedChanges), QMessageBox::NoButton, this);
        QPushButton* save = box.addButton(texts.text(Text::Save), QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(texts.text(Text::Discard), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(texts.text(Text::Cancel), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save) {
            SpeedButton4Click(); // closes once saved; stays open to tell what is wrong
            return;
        }
        if (box.clickedButton() != discard) return;
    }
    QDialog::reject();
}

void TForm5::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Escape:
        SpeedButton5Click();
        return;
    case Qt::Key_Left:
        moveActiveBy(-step, 0);
        return;
    case Qt::Key_Right:
        moveActiveBy(step, 0);
        return;
    case Qt::Key_Up:
        moveActiveBy(0, -step);
        return;
    case Qt::Key_Down:
        moveActiveBy(0, step);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (editor_.count() == 0) return;
        MakeInactive(editor_.activeim);
        editor_.activateNext(event->key() == Qt::Key_Tab && step == 1);
        MakeActive(editor_.activeim);
        ScrollBox1->ensureWidgetVisible(crdbmp[editor_.activeim], 10, 10);
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TForm5::focusNextPrevChild(bool) {
    return false; // Tab moves the active mark, not the focus
}

void TForm5::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"), text, QMessageBox::Ok, this);
    box.exec();
}

std::optional<QString> TForm5::askSpreadName() {
    const core::InterfaceTexts& texts = request_.texts;
    TForm7::Request r;
    r.caption = texts.text(Text::SpreadNameCaption);
    r.namespread = true;
    r.ok = texts.text(Text::Ok);
    r.cancel = texts.text(Text::Cancel);
    TForm7 dialog(r, this);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.text();
}

bool TForm5::confirmOverwrite(const QString& text) {
    QMessageBox box(QMessageBox::Question, request_.texts.text(Text::OverwriteCaption), text,
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace ui
