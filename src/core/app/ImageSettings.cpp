#include "ImageSettings.h"

#include "core/app/Defaults.h"
#include "core/app/ProgramState.h"
#include "core/util/TextFiles.h"

namespace core {

ImageSettings imageSettings(const ProgramState& st) {
    return {QSize(st.bigformwidth, st.bigformheight), QSize(st.bigcardwidth, st.bigcardheight),
            QSize(st.memowidth, st.memoheight), st.keepstraight, st.keepactual};
}

void applyImageSettings(ProgramState& st, const ImageSettings& s) {
    st.bigformwidth = s.form.width();
    st.bigformheight = s.form.height();
    st.bigcardwidth = s.card.width();
    st.bigcardheight = s.card.height();
    st.memowidth = s.memo.width();
    st.memoheight = s.memo.height();
    st.keepstraight = s.keepstraight;
    st.keepactual = s.keepactual;
}

bool sizeWithinScreen(QSize size, QSize screen) {
    const auto within = [](int value, int limit) {
        return value >= MinimumSize && (limit <= 0 || value <= limit);
    };
    return within(size.width(), screen.width()) && within(size.height(), screen.height());
}

std::optional<QSize> typedPictureSize(const QString& width, const QString& height, QSize screen) {
    bool wOk = false;
    bool hOk = false;
    const QSize size(trimControls(width).toInt(&wOk, 10), trimControls(height).toInt(&hOk, 10));
    if (!wOk || !hOk || !sizeWithinScreen(size, screen)) return std::nullopt;
    return size;
}

void keepSizesWithinScreen(ProgramState& st) {
    const QSize screen = st.windowSize;
    const auto big = defaults::enlargedSizes(screen.width());
    if (!sizeWithinScreen(QSize(st.bigformwidth, st.bigformheight), screen)) {
        st.bigformwidth = big.bigformwidth;
        st.bigformheight = big.bigformheight;
    }
    if (!sizeWithinScreen(QSize(st.bigcardwidth, st.bigcardheight), screen)) {
        st.bigcardwidth = big.bigcardwidth;
        st.bigcardheight = big.bigcardheight;
    }
    if (!sizeWithinScreen(QSize(st.memowidth, st.memoheight), screen)) {
        st.memowidth = defaults::MemoWidth;
        st.memoheight = defaults::MemoHeight;
    }
}

} // namespace core
