// A language pack's List.lng and Cards.lng, read and mapped to titles under every option.
#include "FuzzSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/lang/LangPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dir = fuzzFolder().path();
    putFile(dir + QStringLiteral("/Langs/Fuzz/List.lng"), data, size);
    putFile(dir + QStringLiteral("/Langs/Fuzz/Cards.lng"), data, size);
    core::ProgramState state;
    state.folders = core::ProgramFolders(dir);
    state.langu = QStringLiteral("Fuzz");
    core::LoadLangu(state);
    for (int i = 0; i < core::TextLineCount + 10; ++i)
        (void)state.text(core::Text(i));
    (void)state.texts.damaged();
    for (int options = 0; options < 4; ++options) {
        state.Strength11 = options & 1;
        state.ThalmerStyle = options & 2;
        core::SetTitles(state);
    }
    return 0;
}
