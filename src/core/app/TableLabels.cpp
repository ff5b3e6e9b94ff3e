#include "TableLabels.h"

#include "core/app/ProgramState.h"
#include "core/spreads/Catalogue.h"

namespace core {
namespace {

const QString crlf = QStringLiteral("\r\n");

// "Draw the first card", "... second ...", and so on, with the position's explanation below.
QString positionPrompt(const ProgramState& st, int position) {
    const TSpreadParser& spp = st.spp;
    if (position >= spp.CdCount) return st.text(Text::SpreadComplete);
    const int k = std::max(0, position - spp.CdCountSign);
    QString ask;
    if (k == 0)
        ask = st.text(Text::DrawFirstCard);
    else if (k == 1)
        ask = st.text(Text::DrawSecondCard);
    else if (k == 2)
        ask = st.text(Text::DrawThirdCard);
    else
        ask = st.text(Text::DrawCardBefore) + QString::number(k + 1) + st.text(Text::DrawCardAfter);
    return ask + crlf + spp.CdExplain[std::max(0, position)];
}

QString promptText(const ProgramState& st) {
    const Prompt& prompt = st.controls.prompt;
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
    return {GiveSpreadName(st.texts, st.sprName), promptText(st),
            st.MajorOnly ? st.text(Text::MajorOnlyIndicator) : QString()};
}

} // namespace core
