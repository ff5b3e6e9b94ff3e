#include "StarrySky.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <random>

namespace ui {
namespace {

// A star of `points` rays around `centre`, from `inner` to `outer` pixels.
QPainterPath starPath(QPointF centre, double inner, double outer, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = std::numbers::pi * i / points - std::numbers::pi / 2;
        const double r = i % 2 ? inner : outer;
        const QPointF p = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage starrySky(QSize size) {
    QImage sky(size, QImage::Format_RGB32);
    sky.fill(Qt::black);
    QPainter p(&sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // A faint haze that fades to black before the picture's edges, so the picture melts into
    // the black window around it.
    const QPointF middle(size.width() * 0.55, size.height() * 0.5);
    QRadialGradient haze(middle, size.height() * 0.5);
    haze.setColorAt(0.0, QColor(16, 18, 38));
    haze.setColorAt(0.6, QColor(8, 9, 20));
    haze.setColorAt(1.0, QColor(0, 0, 0));
    p.fillRect(sky.rect(), haze);

    // Small stars, scattered the same way every time.
    std::minstd_rand random(1909);
    std::uniform_real_distribution<double> x(0, size.width());
    std::uniform_real_distribution<double> y(0, size.height());
    std::uniform_int_distribution<int> light(90, 255);
    std::uniform_int_distribution<int> tint(0, 9);
    for (int i = 0; i < 170; ++i) {
        const int v = light(random);
        const int t = tint(random);
        const QColor colour = t == 0   ? QColor(v, v, std::min(255, v + 40))          // bluish
                              : t == 1 ? QColor(std::min(255, v + 30), v, v / 2 + 60) // warm
                                       : QColor(v, v, v);
        const double radius = v > 235 ? 1.3 : v > 180 ? 0.9 : 0.6;
        p.setBrush(colour);
        p.drawEllipse(QPointF(x(random), y(random)), radius, radius);
    }
    // A few brighter ones with short rays.
    for (const QPointF at : {QPointF(230, 40), QPointF(270, 170), QPointF(120, 205),
                             QPointF(190, 110), QPointF(35, 160)}) {
        p.setBrush(QColor(235, 240, 255));
        p.drawPath(starPath(at, 0.8, 4.0, 4));
    }

    // The bright yellow star at the upper left, with its glow.
    const QPointF star(52, 50);
    QRadialGradient glow(star, 34);
    glow.setColorAt(0.0, QColor(255, 240, 140, 210));
    glow.setColorAt(0.35, QColor(255, 210, 60, 90));
    glow.setColorAt(1.0, QColor(255, 200, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(star, 34, 34);
    p.setBrush(QColor(255, 214, 40));
    p.drawPath(starPath(star, 5, 22, 4));
    p.setBrush(QColor(255, 236, 120));
    p.drawPath(starPath(star, 3, 12, 4).translated(0, 0));
    p.save();
    p.translate(star);
    p.rotate(45);
    p.setBrush(QColor(255, 226, 90));
    p.drawPath(starPath(QPointF(0, 0), 2.5, 11, 4));
    p.restore();
    p.setBrush(QColor(255, 255, 230));
    p.drawEllipse(star, 3.5, 3.5);
    return sky;
}

} // namespace ui
