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

namespace {

EnlargedSizes currentSizes(const ProgramState& st) {
    return {QSize(st.bigformwidth, st.bigformheight), QSize(st.bigcardwidth, st.bigcardheight),
            QSize(st.memowidth, st.memoheight)};
}

QSize fitted(QSize stored, QSize screen, QSize fallback) {
    if (stored.width() < MinimumSize || stored.height() < MinimumSize) return fallback;
    return screen.isEmpty() ? stored : stored.boundedTo(screen);
}

} // namespace

void fitSizesToScreen(ProgramState& st) {
    const QSize screen = st.windowSize;
    const auto big = defaults::enlargedSizes(screen.width());
    st.storedSizes = currentSizes(st);
    const QSize form = fitted(st.storedSizes.form, screen, {big.bigformwidth, big.bigformheight});
    const QSize card = fitted(st.storedSizes.card, screen, {big.bigcardwidth, big.bigcardheight});
    const QSize memo =
        fitted(st.storedSizes.memo, screen, {defaults::MemoWidth, defaults::MemoHeight});
    st.bigformwidth = form.width();
    st.bigformheight = form.height();
    st.bigcardwidth = card.width();
    st.bigcardheight = card.height();
    st.memowidth = memo.width();
    st.memoheight = memo.height();
    st.sizesInUse = currentSizes(st);
}

EnlargedSizes sizesToStore(const ProgramState& st) {
    const EnlargedSizes now = currentSizes(st);
    const auto pick = [](QSize current, QSize inUse, QSize stored) {
        return current == inUse ? stored : current;
    };
    return {pick(now.form, st.sizesInUse.form, st.storedSizes.form),
            pick(now.card, st.sizesInUse.card, st.storedSizes.card),
            pick(now.memo, st.sizesInUse.memo, st.storedSizes.memo)};
}

} // namespace core
