#include "Cutting.h"

#include "core/deck/Timing.h"

#include <algorithm>

namespace core {

QRect pileArea(int w, int h) {
    const int t = h / 2 - 164;
    return QRect(QPoint(w / 2 - 77, t), QPoint(w / 2 + 105, h / 2 + 99));
}

int cutPoint(int x, int w, int nc) {
    return (x - (w / 2 - 77)) * nc / 196 + 1;
}

namespace {

int clampCut(int nc, int ste) {
    if (ste >= nc) ste = nc - 1;
    if (ste < 1) ste = 1;
    return ste;
}

} // namespace

void cutIntoThreePiles(Row& row, int nc, int ste) {
    const int n = std::min(nc, MaxCards);
    if (n < 2) return;
    ste = clampCut(n, ste);
    const int h = (n - ste) / 2;
    const int m = n - h;
    std::array<qint32, MaxCards> numbers{};
    int k = 0;
    for (int s = m; s < n; ++s)
        numbers[k++] = row[s].number; // the third packet
    for (int s = ste; s < m; ++s)
        numbers[k++] = row[s].number; // the middle one
    for (int s = 0; s < ste; ++s)
        numbers[k++] = row[s].number; // the first
    for (int s = 0; s < n; ++s)
        row[s].number = numbers[s];
}

void cutOnce(Row& row, int nc, int ste) {
    const int n = std::min(nc, MaxCards);
    if (n < 2) return;
    ste = clampCut(n, ste);
    std::array<qint32, MaxCards> numbers{};
    int k = 0;
    for (int s = ste; s < n; ++s)
        numbers[k++] = row[s].number;
    for (int s = 0; s < ste; ++s)
        numbers[k++] = row[s].number;
    for (int s = 0; s < n; ++s)
        row[s].number = numbers[s];
}

std::vector<CutOp> cutAnimation(int w, int h, bool threePiles, QRect button) {
    using timing::CutPause;
    using timing::CutSlideStep;
    using timing::CutStep;
    std::vector<CutOp> ops;
    const QSize packet(187, 268);
    auto grab = [&](QPoint at, QSize size, QSize into) {
        ops.push_back({CutOp::Grab, QRect(at, size), into, {}, 0});
    };
    auto draw = [&](QPoint at, QSize size = QSize(187, 268)) {
        ops.push_back({CutOp::Draw, {}, size, at, 0});
    };
    auto pause = [&](int ms) { ops.push_back({CutOp::Pause, {}, {}, {}, ms}); };

    const int t = h / 2 - 164;
    const int l = std::min(w - 115, w / 2 + 350);
    ops.push_back({CutOp::ClearButton, button.adjusted(0, 0, 1, 1), {}, {}, 0});

    // The pile slides right.
    grab(QPoint(w / 2 - 117, t), QSize(227, 268), QSize(227, 268));
    int p = w / 2 - 117;
    for (int x = w / 2 - 117; x < l - 148; x += 20) {
        draw(QPoint(x, t), QSize(227, 268));
        pause(CutSlideStep);
        p = x;
    }
    pause(CutPause);

    // The upper packet is lifted off to the left.
    grab(QPoint(p + 72, t + 32), packet, packet);
    int x2 = p + 72;
    for (int x = p + 72; x >= (w - 187) / 2; x -= 20) {
        draw(QPoint(p + 40, t));
        draw(QPoint(x, t + 32));
        pause(CutStep);
        x2 = x;
    }

    if (!threePiles) {
        pause(CutPause);
        for (int y = t + 32; y >= t - 36; y -= 10) {
            draw(QPoint(x2, y));
            pause(CutStep);
        }
        draw(QPoint(x2, t - 36));
        pause(CutPause);
        grab(QPoint(p + 40, t), packet, packet);
        for (int x = p + 40; x >= x2 + 36; x -= 10) {
            draw(QPoint(x, t));
            pause(CutStep);
        }
        draw(QPoint(x2 + 36, t));
        pause(CutPause);
        grab(QPoint(x2, t - 36), QSize(187, 300), packet);
        for (int y = t - 36; y > 10; y -= 10) {
            draw(QPoint(x2, y));
            pause(CutStep);
        }
        pause(CutPause);
        return ops;
    }

    grab(QPoint(x2 + 16, t + 48), packet, packet);
    int x3 = x2 + 16;
    for (int x = x2 + 16; x >= w - l - 59; x -= 20) {
        draw(QPoint(x2, t + 32));
        draw(QPoint(x, t + 48));
        pause(CutStep);
        x3 = x;
    }
    for (int y = t + 48; y >= t + 16; y -= 10) {
        draw(QPoint(x3, y));
        pause(CutStep);
    }
    draw(QPoint(x3, t + 16));
    grab(QPoint(p + 40, t - 32), packet, packet);
    for (int y = t - 32; y <= t + 16; y += 10) {
        draw(QPoint(p + 40, y));
        pause(CutStep);
    }
    draw(QPoint(p + 40, t + 16));
    pause(CutPause);
    grab(QPoint(p + 40, t + 48), packet, packet);
    for (int x = p + 40; x >= x2 + 16; x -= 10) {
        draw(QPoint(x, t + 48));
        pause(CutStep);
    }
    draw(QPoint(x2 + 16, t + 48));
    grab(QPoint(x2, t + 32), packet, packet);
    for (int x = x2; x >= x3 + 16; x -= 10) {
        draw(QPoint(x, t + 32));
        pause(CutStep);
    }
    draw(QPoint(x3 + 16, t + 32));
    pause(CutPause);
    grab(QPoint(x3, t + 16), QSize(187, 284), packet);
    for (int y = t + 16; y > 10; y -= 10) {
        draw(QPoint(x3, y));
        pause(CutStep);
    }
    pause(CutPause);
    return ops;
}

} // namespace core
