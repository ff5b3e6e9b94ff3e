#include "SelLang.h"

#include "core/lang/InterfaceTexts.h"
#include "core/lang/LangPack.h"

namespace ui {

TForm20::TForm20(const QStringList& packs, const QString& current,
                 const core::InterfaceTexts& texts, QWidget* parent)
    : ListChoiceDialog(texts.text(core::Text::Language),
                       {QSize(247, 289), QRect(16, 16, 217, 225), QRect(40, 256, 75, 25),
                        QRect(136, 256, 75, 25), QRect(16, 24, 217, 121)},
                       texts.text(core::Text::Ok), texts.text(core::Text::Cancel), parent),
      packs_(packs) {
    QStringList names;
    for (const QString& pack : packs_)
        names << core::ownLanguageName(pack);
    setEntries(names, int(packs_.indexOf(current)));
}

bool TForm20::choose(int row) {
    if (row < 0) return false;
    chosen_ = packs_.value(row);
    return true;
}

} // namespace ui
