#include "Table.h"

#include "core/app/Defaults.h"
#include "core/lang/InterfaceTexts.h"
#include "core/spreads/PositionPicture.h"
#include "core/spreads/SpreadArea.h"

#include <QColor>

namespace core {

TableGeometry tableGeometry(int w, int h, int cw, int ch) {
    TableGeometry g;
    g.scrollBox = QRect(150, 200, cw - 150, ch - 200);
    g.panel1 = QRect(0, 198, cw, 2);
    g.panel2 = QRect(148, 200, 2, ch - 200);
    // The labels take the column's width but for a margin on either side.
    g.label1 = QRect(8, 210, 132, 60);
    g.label2 = QRect(8, 270, 132, ch - 270);
    g.label4 = QRect(w - 240, 10, 220, 24);
    g.speedButton1 = QPoint(w / 2 - 91, h - 120);
    g.speedButton2 = QPoint(w / 2 + 10, h - 120);
    g.speedButton3 = QPoint((w - SpeedButtonWidth) / 2, h - 120);
    const QSize add = positionSize(w, defaults::ShowCardWidth, defaults::ShowCardHeight);
    g.additImg = QRect((148 - add.width()) / 2, ch - add.height() - 20, add.width(), add.height());
    g.additCaption = QRect(4, g.additImg.top() - 24, 140, 20);
    return g;
}

QRect clientAreaWithin(QRect available, QMargins frame) {
    return available.marginsRemoved(frame);
}

QPoint pileCardPos(int w, int h, int index) {
    return {w / 2 - 77 + 4 * index, h / 2 - 164 + 4 * index};
}

bool isBluish(qint32 color) {
    const qint32 red = color % 256;
    const qint32 green = (color / 256) % 256;
    const qint32 blue = (color / 65536) % 256;
    return blue > green && blue > red;
}

qint32 indicatorColor(qint32 tableColor, qint32 ownColor) {
    return isBluish(tableColor) ? defaults::IndicatorGrey : ownColor;
}

QFont leftColumnFont(QFont font, const InterfaceTexts& texts, int width, int pixels) {
    QStringList words;
    for (const Text id :
         {Text::SpreadComplete, Text::DrawFirstCard, Text::DrawSecondCard, Text::DrawThirdCard,
          Text::DrawCardBefore, Text::DrawCardAfter, Text::AdditionalCard, Text::InputPrompt,
          Text::ReadingOpened, Text::SpreadFilledByHand, Text::SignificatorPrompt, Text::AllFaceUp,
          Text::SpreadCelticCross, Text::SpreadHorseshoe, Text::SpreadPastPresentFuture,
          Text::SpreadSevenChakras})
        words << texts.text(id);
    for (int i = 0; i < 7; ++i)
        words << texts.text(Text(int(Text::BuiltInSpreadFirst) + i));
    return fontFittingWords(font, words.join(u' '), width, pixels);
}

unsigned rgbFromColorRef(qint32 color) {
    const auto c = static_cast<quint32>(color);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

qint32 colorRefFromRgb(unsigned rgb) {
    return qint32(unsigned(qRed(rgb)) | (unsigned(qGreen(rgb)) << 8) |
                  (unsigned(qBlue(rgb)) << 16));
}

} // namespace core
