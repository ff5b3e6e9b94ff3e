#include "TableScreen.h"

#include "core/app/ProgramState.h"
#include "core/app/Table.h"
#include "core/app/TableKeys.h"
#include "core/app/TableLabels.h"
#include "core/deck/PictureCache.h"
#include "core/spreads/PositionPicture.h"
#include "core/util/Contrast.h"
#include "ui/app/TableButton.h"
#include "ui/app/TableCanvas.h"
#include "ui/output/CommForm.h"
#include "ui/spreads/PositionImage.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace ui {
namespace {

QColor qcolor(qint32 colorRef) {
    return QColor::fromRgb(core::rgbFromColorRef(colorRef));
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

TableButton* tableButton(QWidget* table, const char* caption) {
    auto* b = new TableButton(table);
    b->setText(QString::fromLatin1(caption));
    b->setFixedSize(core::SpeedButtonWidth, core::SpeedButtonHeight);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    return b;
}

// The row cursor's frame: the keyboard's mark around a card of the row, the rest clear.
QPixmap rowCursorMark() {
    QPixmap mark(core::TCard::Width + 8, core::TCard::Height + 8);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    drawKeyboardMark(p, mark.rect());
    return mark;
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

TableScreen::TableScreen(const core::ProgramState& state, core::PictureCache& pictures,
                         TableCanvas* canvas, QWidget* window)
    : QObject(window), st(state), pictures_(pictures), canvas_(canvas), window_(window) {
    SpeedButton1 = tableButton(canvas, "Shuffle");
    SpeedButton2 = tableButton(canvas, "Stop");
    SpeedButton2->setEnabled(false);
    SpeedButton3 = tableButton(canvas, "Cut deck");
    Label1 = tableLabel(canvas, 15, QColor(0, 255, 255));
    Label2 = tableLabel(canvas, 15, QColor(236, 236, 228));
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
    AdditCaption = tableLabel(canvas, 13, QColor(236, 236, 228));
    AdditCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    AdditCaption->setWordWrap(false);
    StatusLine = new QLabel(canvas);
    StatusLine->setFont(pixelFont(14));
    StatusLine->setContentsMargins(10, 4, 10, 4);
    StatusLine->setAutoFillBackground(true);
    {
        // White on a dark veil: readable over any table colour and any card.
        QPalette p = StatusLine->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 0, 190));
        p.setColor(QPalette::WindowText, Qt::white);
        StatusLine->setPalette(p);
    }
    StatusLine->hide();
    statusTimer_ = new QTimer(StatusLine);
    statusTimer_->setSingleShot(true);
    statusTimer_->setInterval(6000);
    connect(statusTimer_, &QTimer::timeout, StatusLine, &QWidget::hide);
    columnFont_ = Label2->font();

    // The table takes the keys (TableKeys.h) and is where they start.
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setFocus();
}

TForm9* TableScreen::comments() {
    if (commfo) return commfo;
    // The comments window stands beside the table, on top; it is made when a reading first
    // brings a comment.
    commfo = new TForm9(window_);
    commfo->makeStanding();
    placeComments();
    translateComments();
    return commfo;
}

void TableScreen::placeComments() {
    if (commfo) commfo->move(st.windowWidth() - commfo->width(), 0);
}

void TableScreen::translateComments() {
    if (commfo)
        commfo->setTexts(st.text(core::Text::Comments), st.text(core::Text::Ok),
                         st.text(core::Text::NoComments));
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
    Label4->setGeometry(g.label4);
    SpeedButton1->move(g.speedButton1);
    SpeedButton2->move(g.speedButton2);
    SpeedButton3->move(g.speedButton3);
    AdditImg->setGeometry(g.additImg);
    AdditCaption->setGeometry(g.additCaption);
    placeColumn();
    ScrollBox1->setHome(g.scrollBox);
    ScrollBox1->applyPlace();
    placeComments();
}

void TableScreen::applyBackground() {
    const QColor table = qcolor(st.backcolor);
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, table);
        w->setPalette(p);
    }
    ScrollBox1->applyTableColor();
    const core::TableTextColours colours = core::tableTextColours(table);
    setTextColor(Label1, colours.name);
    setTextColor(Label2, colours.prompt);
    setTextColor(AdditCaption, colours.prompt);
    for (TableButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setColours(colours.button, colours.buttonDisabled, colours.prompt);
    setTextColor(Label4, qcolor(core::indicatorColor(st.backcolor, core::defaults::IndicatorNavy)));
    ScrollBox1->repaintEmptyPositions();
    FormPaint();
}

void TableScreen::retranslate(const core::InterfaceTexts& texts) {
    using core::Text;
    SpeedButton1->setText(texts.text(Text::Shuffle));
    SpeedButton2->setText(texts.text(Text::Stop));
    SpeedButton3->setText(texts.text(Text::CutDeck));
    SpeedButton1->setAccessibleDescription(texts.text(Text::ShuffleDescription));
    SpeedButton2->setAccessibleDescription(texts.text(Text::StopDescription));
    SpeedButton3->setAccessibleDescription(texts.text(Text::CutDescription));
    AdditCaption->setText(texts.text(Text::AdditionalCard));
    // The column's fonts are fitted to the pack when the column is next shown: the empty table
    // at start shows none of it.
    columnFitted_ = false;
    if (columnShown()) fitColumn();
    translateComments();
}

bool TableScreen::columnShown() const {
    return st.reading().controls.labelsShown || st.reading().controls.additShown;
}

void TableScreen::fitColumn() {
    if (columnFitted_) return;
    columnFitted_ = true;
    // One size for every prompt of the pack, so the column does not change its look from one
    // prompt to the next.
    // The column's widths do not depend on the window's size.
    const auto g = core::tableGeometry(st.windowWidth(), st.windowHeight(), canvas_->width(),
                                       canvas_->height());
    columnFont_ = core::leftColumnFont(Label2->font(), st.texts, g.label2.width(), 15);
    // The caption stays on one line: its words are taken as one.
    QString caption = AdditCaption->text();
    caption.replace(u' ', QChar(0x00A0));
    AdditCaption->setFont(core::fontFittingWords(columnFont_, caption, g.additCaption.width(), 13));
}

void TableScreen::showSpreadAnew() {
    for (int i = 0; i < st.reading().spp.count(); ++i)
        ScrollBox1->renderPosition(i);
    ScrollBox1->applyTips();
    if (st.reading().controls.additShown) showAdditionalCard();
    controlsChanged();
}

void TableScreen::FormPaint() {
    TableScene scene;
    scene.colour = qcolor(st.backcolor);
    if (core::rowDealt(st.reading().phase)) {
        // Every slot keeps its place in the scene, lying somewhere or not, so taking one card
        // away changes only that card's place.
        for (int i = 0; i < st.reading().nc && i < core::MaxCards; ++i)
            scene.pictures.push_back({backs_.small(), st.reading().crd[i].place()});
        // The keyboard's cursor: its card on top of its neighbours, framed. The two pictures
        // always close the scene, lying nowhere while the cursor is hidden.
        const int cursor = core::shownRowCursor(st);
        const QRect card = cursor >= 0 ? st.reading().crd[cursor].place() : QRect();
        scene.pictures.push_back({backs_.small(), card});
        // Drawn when a row is first laid: the table at start shows none.
        if (cursorMark_.isNull()) cursorMark_ = rowCursorMark();
        scene.pictures.push_back(
            {cursorMark_, card.isEmpty() ? QRect() : card.adjusted(-4, -4, 4, 4)});
    } else {
        for (int i = 0; i < core::PileCount; ++i)
            scene.pictures.push_back(
                {backs_.large, QRect(core::pileCardPos(st.windowWidth(), st.windowHeight(), i),
                                     QSize(core::PileCardWidth, core::PileCardHeight))});
    }
    canvas_->showScene(std::move(scene));
}

void TableScreen::controlsChanged() {
    const core::TableControls& c = st.reading().controls;
    const core::PhaseControls buttons = core::phaseControls(st.reading().phase);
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
    Label1->setVisible(c.labelsShown);
    Label2->setVisible(c.labelsShown);
    Label4->setText(labels.majorOnly);
    Label4->setVisible(!core::rowDealt(st.reading().phase));
    AdditImg->setVisible(c.additShown);
    AdditCaption->setVisible(c.additShown);
    placeColumn();
    ScrollBox1->applyPlace();
    ScrollBox1->setMark(core::shownMark(st));
    AdditImg->setMarked(core::shownMark(st) == st.reading().spp.count());
    keepKeyFocus();
    tellAccessibility();
    emit controlsApplied();
}

void TableScreen::showStatus(const QString& text) {
    StatusLine->setText(text);
    StatusLine->adjustSize();
    StatusLine->move(0, canvas_->height() - StatusLine->height());
    StatusLine->raise();
    StatusLine->show();
    statusTimer_->start();
}

void TableScreen::placeColumn() {
    // A hidden column is placed when it is shown (controlsChanged).
    if (!columnShown()) return;
    fitColumn();
    const auto g = core::tableGeometry(st.windowWidth(), st.windowHeight(), canvas_->width(),
                                       canvas_->height());
    Label1->setFont(core::fontFittingWords(columnFont_, Label1->text(), g.label1.width(),
                                           columnFont_.pixelSize()));
    Label2->setFont(core::fontFittingWords(columnFont_, Label2->text(), g.label2.width(),
                                           columnFont_.pixelSize()));
    // The name takes the lines it needs, up to its place's height; the prompt follows below.
    const int nameHeight =
        std::clamp(Label1->heightForWidth(g.label1.width()), 0, g.label1.height());
    Label1->setGeometry(QRect(g.label1.topLeft(), QSize(g.label1.width(), nameHeight)));
    const int promptTop = g.label1.top() + nameHeight + 10;
    const int promptBottom =
        st.reading().controls.additShown ? g.additCaption.top() - 8 : g.label2.bottom();
    Label2->setGeometry(
        QRect(g.label2.left(), promptTop, g.label2.width(), std::max(0, promptBottom - promptTop)));
}

void TableScreen::keepKeyFocus() {
    QWidget* focused = window_->focusWidget();
    if (st.reading().phase == core::TablePhase::Shuffling && focused == SpeedButton1 &&
        SpeedButton2->isEnabled()) {
        SpeedButton2->setFocus(Qt::TabFocusReason);
        return;
    }
    for (TableButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        if (focused == b && (b->isHidden() || !b->isEnabled())) {
            canvas_->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void TableScreen::tellAccessibility() {
    const core::AccessibleText table = core::tableAccessible(st);
    canvas_->setAccessibleName(table.name);
    canvas_->setAccessibleDescription(table.description);
    const core::AccessibleText addit = core::additionalCardAccessible(st);
    AdditImg->setAccessibleName(addit.name);
    AdditImg->setAccessibleDescription(addit.description);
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

bool TableScreen::showAdditionalCard() {
    const core::ReadingInProgress& reading = st.reading();
    const QImage face = pictures_.picture(st.folders.cardPicture(st.DeskName, reading.AdditCard),
                                          AdditImg->size(), reading.AdditReversed);
    if (face.isNull()) return false;
    AdditImg->setPixmap(QPixmap::fromImage(face));
    AdditImg->show();
    AdditImg->raise();
    return true;
}

void TableScreen::tableChanged() {
    FormPaint();
}

void TableScreen::spreadAreaMoved() {
    ScrollBox1->applyPlace();
}

void TableScreen::hideComments() {
    if (commfo) commfo->hide();
}

void TableScreen::showComments(const QString& comment) {
    comments()->setComment(comment);
    commfo->show();
    commfo->raise();
    // The keys stay with the table.
    window_->activateWindow();
}

} // namespace ui
