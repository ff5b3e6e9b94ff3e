#include "TableScreen.h"

#include "core/app/ProgramState.h"
#include "core/app/Table.h"
#include "core/app/TableLabels.h"
#include "core/deck/PictureCache.h"
#include "core/spreads/PositionPicture.h"
#include "ui/app/TableCanvas.h"
#include "ui/output/CommForm.h"
#include "ui/spreads/PositionImage.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace ui {
namespace {

QColor qcolor(qint32 colorRef) {
    return QColor::fromRgb(core::rgbFromColorRef(colorRef));
}

// A word longer than the label is wide would be cut off: take a smaller font until it fits.
void fitWordsToWidth(QLabel* label, int pixels) {
    label->setFont(core::fontFittingWords(label->font(), label->text(), label->width(), pixels));
}

QFont pixelFont(int pixels, bool bold = false) {
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QToolButton* tableButton(QWidget* table, const char* caption) {
    auto* b = new QToolButton(table);
    b->setText(QString::fromLatin1(caption));
    b->setAutoRaise(true);
    b->setFixedSize(core::SpeedButtonWidth, core::SpeedButtonHeight);
    b->setFont(pixelFont(16, true));
    // Aqua on the table, greyed when disabled; painted by the style, no style sheet needed.
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, QColor(0, 255, 255));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(74, 138, 138));
    b->setPalette(pal);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    return b;
}

QLabel* tableLabel(QWidget* table, int pixels, const QColor& color) {
    auto* l = new QLabel(table);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(pixelFont(pixels));
    setTextColor(l, color);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

QFrame* divider(QWidget* table, bool sunken) {
    auto* panel = new QFrame(table);
    if (sunken) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->hide();
    return panel;
}

} // namespace

TableScreen::TableScreen(core::ProgramState& state, core::PictureCache& pictures,
                         TableCanvas* canvas, QWidget* window)
    : QObject(window), st(state), pictures_(pictures), canvas_(canvas), window_(window) {
    SpeedButton1 = tableButton(canvas, "Shuffle");
    SpeedButton2 = tableButton(canvas, "Stop");
    SpeedButton2->setEnabled(false);
    SpeedButton3 = tableButton(canvas, "Cut deck");
    Label1 = tableLabel(canvas, 15, QColor(0, 255, 255));
    Label2 = tableLabel(canvas, 15, QColor(192, 192, 192));
    Label4 = tableLabel(canvas, 19, qcolor(core::defaults::IndicatorNavy));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setWordWrap(false);
    Label4->show();
    Panel1 = divider(canvas, true);
    Panel2 = divider(canvas, false);
    ScrollBox1 = new SpreadAreaWidget(st, pictures, canvas);
    AdditImg = new ClickableImage(canvas);
    AdditImg->setScaledContents(true);
    AdditImg->setCursor(Qt::PointingHandCursor);
    AdditImg->hide();

    // The comments window stands beside the table, on top, hidden until a reading needs it.
    commfo = new TForm9(window);
    commfo->makeStanding();
}

void TableScreen::setBacks(const CardBacks& backs) {
    backs_ = backs;
    canvas_->largeBack = backs.large;
    ScrollBox1->largeBack = backs.large;
    FormPaint();
}

void TableScreen::layOut() {
    const auto g = core::tableGeometry(st.windowWidth(), st.windowHeight(), canvas_->width(),
                                       canvas_->height());
    Panel1->setGeometry(g.panel1);
    Panel2->setGeometry(g.panel2);
    Label1->setGeometry(g.label1);
    Label2->setGeometry(g.label2);
    Label4->setGeometry(g.label4);
    SpeedButton1->move(g.speedButton1);
    SpeedButton2->move(g.speedButton2);
    SpeedButton3->move(g.speedButton3);
    AdditImg->setGeometry(g.additImg);
    st.oldrct = g.scrollBox;
    ScrollBox1->applyPlace();
    commfo->move(st.windowWidth() - commfo->width(), 0);
}

void TableScreen::applyBackground() {
    const QColor table = qcolor(st.backcolor);
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, table);
        w->setPalette(p);
    }
    ScrollBox1->applyTableColor();
    setTextColor(Label4, qcolor(core::indicatorColor(st.backcolor, st.Old4Color)));
    ScrollBox1->repaintEmptyPositions();
    FormPaint();
}

void TableScreen::retranslate(const core::InterfaceTexts& texts) {
    using core::Text;
    SpeedButton1->setText(texts.text(Text::Shuffle));
    SpeedButton2->setText(texts.text(Text::Stop));
    SpeedButton3->setText(texts.text(Text::CutDeck));
    commfo->setTexts(texts.text(Text::Comments), texts.text(Text::Ok),
                     texts.text(Text::NoComments));
}

void TableScreen::showSpreadAnew() {
    for (int i = 0; i < st.spp.CdCount; ++i)
        ScrollBox1->renderPosition(i);
    ScrollBox1->applyTips();
    if (st.controls.additShown) additionalCardChanged();
    controlsChanged();
}

void TableScreen::FormPaint() {
    TableScene scene;
    scene.colour = qcolor(st.backcolor);
    if (core::rowDealt(st.phase)) {
        // Every slot keeps its place in the scene, lying somewhere or not, so taking one card
        // away changes only that card's place.
        for (int i = 0; i < st.nc && i < core::MaxCards; ++i)
            scene.pictures.push_back({backs_.small, st.crd[i].place()});
    } else {
        for (int i = 0; i < core::PileCount; ++i)
            scene.pictures.push_back(
                {backs_.large, QRect(core::pileCardPos(st.windowWidth(), st.windowHeight(), i),
                                     QSize(core::PileCardWidth, core::PileCardHeight))});
    }
    canvas_->showScene(std::move(scene));
}

void TableScreen::controlsChanged() {
    const core::TableControls& c = st.controls;
    const core::PhaseControls buttons = core::phaseControls(st.phase);
    SpeedButton1->setVisible(buttons.shuffleShown);
    SpeedButton2->setVisible(buttons.stopShown);
    SpeedButton2->setEnabled(buttons.stopEnabled);
    SpeedButton3->setVisible(buttons.cutShown);
    ScrollBox1->setVisible(c.spreadAreaShown);
    Panel1->setVisible(c.spreadAreaShown);
    Panel2->setVisible(c.spreadAreaShown);
    const core::TableLabels labels = core::tableLabels(st);
    Label1->setText(labels.spread);
    Label2->setText(labels.prompt);
    fitWordsToWidth(Label1, 15);
    fitWordsToWidth(Label2, 15);
    Label1->setVisible(c.labelsShown);
    Label2->setVisible(c.labelsShown);
    Label4->setText(labels.majorOnly);
    Label4->setVisible(!core::rowDealt(st.phase));
    AdditImg->setVisible(c.additShown);
    ScrollBox1->applyPlace();
    emit controlsApplied();
}

void TableScreen::positionsRebuilt() {
    ScrollBox1->rebuild();
}

void TableScreen::positionChanged(int position) {
    ScrollBox1->renderPosition(position);
}

void TableScreen::tipsChanged() {
    ScrollBox1->applyTips();
}

void TableScreen::additionalCardChanged() {
    const QImage face = pictures_.picture(st.folders.cardPicture(st.DeskName, st.AdditCard),
                                          AdditImg->size(), st.AdditReversed);
    if (face.isNull()) return;
    AdditImg->setPixmap(QPixmap::fromImage(face));
    st.controls.additShown = true;
    AdditImg->show();
    AdditImg->raise();
}

void TableScreen::tableChanged() {
    FormPaint();
}

void TableScreen::hideComments() {
    commfo->hide();
}

void TableScreen::showComments(const QString& comment) {
    commfo->setComment(comment);
    commfo->show();
    commfo->raise();
    // The keys stay with the table.
    window_->activateWindow();
}

} // namespace ui
