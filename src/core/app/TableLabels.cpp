#include "TableLabels.h"

#include "core/app/ProgramState.h"
#include "core/app/TableKeys.h"
#include "core/spreads/Catalogue.h"

namespace core {
namespace {

const QString crlf = QStringLiteral("\r\n");

bool everyCardFaceUp(const Spread& spp) {
    return spp.count() > 0 && std::all_of(spp.laid.begin(), spp.laid.end(),
                                          [](const LaidCard& c) { return c.chosen && c.opened; });
}

// "Draw the first card", "... second ...", and so on, with the position's explanation below.
QString positionPrompt(const ProgramState& st, int position) {
    const Spread& spp = st.reading().spp;
    const int at = std::max(0, position);
    if (at >= spp.count())
        return st.text(everyCardFaceUp(spp) ? Text::AllFaceUp : Text::SpreadComplete);
    // The ordinal of the position asked for, from 0; a significator's place asks for the first.
    const int k = spp.positions[at].significator ? 0 : spp.positionNumber(at) - 1;
    QString ask;
    if (k == 0)
        ask = st.text(Text::DrawFirstCard);
    else if (k == 1)
        ask = st.text(Text::DrawSecondCard);
    else if (k == 2)
        ask = st.text(Text::DrawThirdCard);
    else
        ask = st.text(Text::DrawCardBefore) + QString::number(k + 1) + st.text(Text::DrawCardAfter);
    return ask + crlf + spp.positions[at].explanation;
}

QString promptText(const ProgramState& st) {
    const Prompt& prompt = st.reading().controls.prompt;
    switch (prompt.kind) {
    case Prompt::Kind::None:
        return QString();
    case Prompt::Kind::Position:
        return positionPrompt(st, prompt.position);
    case Prompt::Kind::SpreadFilledByHand:
        return st.text(Text::SpreadFilledByHand);
    case Prompt::Kind::Significator:
        return st.text(Text::SignificatorPrompt);
    case Prompt::Kind::Input:
        return st.text(Text::InputPrompt);
    case Prompt::Kind::ReadingOpened:
        return st.text(Text::ReadingOpened);
    }
    return QString();
}

} // namespace

TableLabels tableLabels(const ProgramState& st) {
    return {GiveSpreadName(st.texts, st.reading().sprName), promptText(st),
            st.MajorOnly ? st.text(Text::MajorOnlyIndicator) : QString()};
}

QString cardCaption(const ProgramState& st, int card, bool reversed) {
    if (card < 0 || card >= MaxCards) return QString();
    const QString title = st.CdTitle[card];
    return reversed ? title + QStringLiteral(" (") + st.text(Text::ReversedWord) + u')' : title;
}

AccessibleText positionAccessible(const ProgramState& st, int i) {
    const Spread& spp = st.reading().spp;
    if (i < 0 || i >= spp.count()) return {};
    QString description;
    if (!spp.laid[i].chosen)
        description = st.text(Text::AccessibleEmpty);
    else if (!spp.laid[i].opened)
        description = st.text(Text::AccessibleFaceDown);
    else
        description = cardCaption(st, spp.laid[i].card, spp.laid[i].reversed);
    return {spp.positionTitle(i), description};
}

AccessibleText tableAccessible(const ProgramState& st) {
    if (!rowDealt(st.reading().phase))
        return {st.text(Text::AccessibleTable), tableLabels(st).prompt};
    int lying = 0;
    int place = 0;
    const int cursor = shownRowCursor(st);
    for (int k = 0; k < std::min(st.reading().nc, MaxCards); ++k) {
        if (!st.reading().crd[k].isPainted()) continue;
        ++lying;
        if (k == cursor) place = lying;
    }
    const QString description =
        place > 0 ? st.text(Text::AccessibleRowCard).arg(place).arg(lying) : tableLabels(st).prompt;
    return {st.text(Text::AccessibleRow), description};
}

AccessibleText additionalCardAccessible(const ProgramState& st) {
    return {st.text(Text::AdditionalCard),
            cardCaption(st, st.reading().AdditCard, st.reading().AdditReversed)};
}

} // namespace core
