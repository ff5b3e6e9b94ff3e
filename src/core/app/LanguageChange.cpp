#include "LanguageChange.h"

#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/SpreadFiles.h"

namespace core {
namespace {

// Whether two spreads have the same positions in the same roles, wherever they lie.
bool samePositions(const Spread& a, const Spread& b) {
    if (a.count() != b.count() || a.significators() != b.significators()) return false;
    for (int i = 0; i < a.count(); ++i)
        if (a.positions[i].significator != b.positions[i].significator) return false;
    return true;
}

void renameSpreadOnTable(const RunContext& run, const QStringList& catalogue,
                         const QString& language, ReadingInProgress& reading) {
    if (reading.sprName.isEmpty()) return;
    const QString name =
        resolveSpreadName(reading.sprName, catalogue, run.texts, run.folders, language);
    if (name.isEmpty()) return; // a spread of the old language alone keeps its name and words
    Spread fresh;
    fresh.clear();
    if (!readSpread(fresh, run.folders, language, name)) return;
    Spread& spp = reading.spp;
    if (spp.count() > 0) {
        if (!samePositions(fresh, spp)) return;
        for (int i = 0; i < spp.count(); ++i)
            spp.positions[i].explanation = fresh.positions[i].explanation;
    }
    reading.sprName = name;
}

} // namespace

void changeLanguage(ProgramState& st, const QString& language) {
    st.langu = language;
    st.spreadsChanged();
    LoadLangu(st);
    renameSpreadOnTable(st, st.spreads(), st.langu, st.reading(ReadingKey{}));
}

} // namespace core
