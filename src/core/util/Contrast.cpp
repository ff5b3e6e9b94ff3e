#include "Contrast.h"

#include <cmath>
#include <initializer_list>

namespace core {

namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The first colour that reaches `contrast` on `background`; else white or black, whichever
// reads better.
QColor readableOn(const QColor& background, std::initializer_list<QColor> preferred,
                  double contrast = ReadableContrast) {
    for (const QColor& c : preferred)
        if (contrastRatio(c, background) >= contrast) return c;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return contrastRatio(white, background) >= contrastRatio(black, background) ? white : black;
}

// `from` moved toward `to` by `t` (0 to 1).
QColor mixed(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TableTextColours tableTextColours(const QColor& table) {
    TableTextColours c;
    // Aqua and near-white on the dark tables the program is made for; dark teal and near-black on
    // a light table.
    c.name = readableOn(table, {QColor(0, 255, 255), QColor(0, 80, 80)});
    c.prompt = readableOn(table, {QColor(236, 236, 228), QColor(24, 24, 24)});
    c.button = c.name;
    // Greyed out: as far toward the table as leaves it legible.
    c.buttonDisabled = c.button;
    for (double t = 0.6; t > 0; t -= 0.05) {
        const QColor dim = mixed(c.button, table, t);
        if (contrastRatio(dim, table) >= DisabledContrast) {
            c.buttonDisabled = dim;
            break;
        }
    }
    return c;
}

} // namespace core
