#include "SpreadAreaWidget.h"

#include "core/app/ProgramState.h"
#include "core/app/Table.h"
#include "core/app/TableLabels.h"
#include "core/deck/PictureCache.h"
#include "core/spreads/PositionPicture.h"
#include "core/spreads/SpreadArea.h"
#include "ui/spreads/PositionImage.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace ui {

SpreadAreaWidget::SpreadAreaWidget(const core::ProgramState& state, core::PictureCache& pictures,
                                   QWidget* table)
    : QScrollArea(table), st(state), pictures_(pictures), table_(table) {
    setFrameShape(QFrame::NoFrame);
    // The table keeps the keys: the arrows walk the row, Tab the positions, which the area
    // scrolls into view.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    content_->resize(1, 1);
    setWidget(content_);
    viewport()->setAutoFillBackground(true);
    specImg_ = new QWidget(content_);
    specImg_->setGeometry(0, 0, 10, 10);
    hide();
    viewport()->installEventFilter(this);
    table_->installEventFilter(this);
}

void SpreadAreaWidget::rebuild() {
    for (auto& image : crdbmp) {
        delete image;
        image = nullptr;
    }
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    const auto layout = core::spreadAreaLayout(st.reading().spp, st.windowWidth(), st.ShowCardWidth,
                                               st.ShowCardHeight);
    for (int i = 0; i < layout.positions.size(); ++i) {
        auto* image = new PositionImage(i, content_);
        crdbmp[i] = image;
        image->setScaledContents(true);
        image->setCursor(Qt::PointingHandCursor);
        image->setGeometry(layout.positions[i]);
        connect(image, &PositionImage::clicked, this, &SpreadAreaWidget::positionClicked);
        renderPosition(i);
        image->show();
    }
    applyTips();
    specImg_->setGeometry(layout.marker);
    content_->resize(layout.extent);
}

QImage SpreadAreaWidget::shownPicture(int i) {
    const core::Spread& spp = st.reading().spp;
    if (i < 0 || i >= spp.count() || i >= core::MaxCards || !crdbmp[i] || !spp.laid[i].chosen ||
        !spp.laid[i].opened)
        return QImage();
    return pictures_.picture(st.folders.cardPicture(st.DeskName, spp.laid[i].card),
                             crdbmp[i]->size(), spp.laid[i].reversed);
}

void SpreadAreaWidget::renderPosition(int i) {
    if (i < 0 || i >= core::MaxCards) return;
    PositionImage* image = crdbmp[i];
    if (!image) return;
    QPixmap picture(image->size());
    QPainter p(&picture);
    core::drawPosition(p, picture.rect(), st.reading().spp, i, positionSources());
    p.end();
    image->setPixmap(picture);
    const core::AccessibleText said = core::positionAccessible(st, i);
    image->setAccessibleName(said.name);
    image->setAccessibleDescription(said.description);
}

void SpreadAreaWidget::setMark(int position) {
    for (int i = 0; i < core::MaxCards; ++i)
        if (crdbmp[i]) crdbmp[i]->setMarked(i == position);
    if (position >= 0 && position < core::MaxCards && crdbmp[position])
        ensureWidgetVisible(crdbmp[position], 10, 10);
}

core::PositionSources SpreadAreaWidget::positionSources() const {
    core::PositionSources sources;
    sources.face = [this](int card, QSize size, bool reversed) {
        return pictures_.picture(st.folders.cardPicture(st.DeskName, card), size, reversed);
    };
    sources.back = largeBack.toImage();
    sources.table = QColor::fromRgb(core::rgbFromColorRef(st.backcolor));
    return sources;
}

void SpreadAreaWidget::repaintEmptyPositions() {
    for (int i = 0; i < core::MaxCards; ++i) {
        if (!crdbmp[i]) continue;
        if (core::rowDealt(st.reading().phase) &&
            (i >= st.reading().spp.count() || st.reading().spp.laid[i].chosen))
            continue;
        renderPosition(i);
    }
}

void SpreadAreaWidget::applyTips() {
    for (int i = 0; i < st.reading().spp.count() && i < core::MaxCards; ++i)
        if (crdbmp[i])
            crdbmp[i]->setToolTip(st.usetips ? st.reading().spp.positionTitle(i) : QString());
}

void SpreadAreaWidget::applyTableColor() {
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(core::rgbFromColorRef(st.backcolor)));
    viewport()->setPalette(p);
}

void SpreadAreaWidget::applyPlace() {
    if (st.reading().controls.toggled) {
        setGeometry(0, 0, table_->width(), table_->height());
        raise();
    } else {
        setGeometry(home_);
    }
}

void SpreadAreaWidget::WMMouseWheel(int delta) {
    if (!isVisible()) return;
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (delta >= 0 ? -40 : 40));
}

bool SpreadAreaWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && (watched == viewport() || watched == table_)) {
        // A sideways wheel or a touchpad's tilt has no vertical movement: it scrolls nothing.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) WMMouseWheel(delta);
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace ui
