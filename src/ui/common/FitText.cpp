#include "FitText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace ui {
namespace {

bool fits(const QFont& font, const QLabel* label) {
    const QFontMetrics metrics(font);
    const QString text = label->text();
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
        if (metrics.horizontalAdvance(word) > label->width()) return false;
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 100000), flags, text);
    return needed.height() <= label->height();
}

} // namespace

void shrinkToFit(QLabel* label, int smallest) {
    QFont font = label->font();
    int pixels = QFontInfo(font).pixelSize();
    font.setPixelSize(pixels);
    while (pixels > smallest && !fits(font, label))
        font.setPixelSize(--pixels);
    label->setFont(font);
    label->setToolTip(fits(font, label) ? QString() : label->text());
}

int buttonWidth(const QPushButton* button, int usual) {
    const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return std::max(usual, button->fontMetrics().horizontalAdvance(button->text()) + glyph + 16);
}

} // namespace ui
