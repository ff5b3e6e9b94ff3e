#include "Settings.h"

#include "core/app/ImageSettings.h"
#include "core/app/ProgramState.h"
#include "core/lang/LangPack.h"
#include "core/util/Log.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include <initializer_list>
#include <utility>

namespace core {
namespace {

QString textOf(const platform::SettingsStore& store, const char* name) {
    return store.readText(QLatin1String(name)).value_or(QString());
}

bool isYes(const QString& s) {
    return s.toUpper() == QLatin1String("YES");
}
bool isNo(const QString& s) {
    return s.toUpper() == QLatin1String("NO");
}
QString yesNo(bool v) {
    return v ? QStringLiteral("yes") : QStringLiteral("no");
}
QString upperYesNo(bool v) {
    return v ? QStringLiteral("YES") : QStringLiteral("NO");
}

// A group of numbers read in order; the first one missing (or not stored as a number) ends the
// group and leaves the rest at what they were.
void readGroup(const platform::SettingsStore& store,
               std::initializer_list<std::pair<const char*, qint32*>> values) {
    for (const auto& [name, field] : values) {
        const auto v = store.readInteger(QLatin1String(name));
        if (!v) return;
        *field = *v;
    }
}

} // namespace

void readSettings(ProgramState& s, const platform::SettingsStore& store,
                  QLocale::Language interfaceLanguage) {
    s.DeskName = textOf(store, "DeckName");
    if (s.DeskName.isEmpty()) s.DeskName = textOf(store, "DeskName");
    if (s.DeskName.isEmpty()) s.DeskName = QString::fromLatin1(defaults::DeckName);

    s.langu = textOf(store, "language");
    if (s.langu.isEmpty()) s.langu = firstLanguage(interfaceLanguage);

    s.ThalmerStyle = isYes(textOf(store, "ThalmerStyle"));
    s.keepactual = isYes(textOf(store, "keepactual"));
    s.cuttingdeck = !isNo(textOf(store, "cutdeck"));
    s.deck3piles = isYes(textOf(store, "cut3piles"));
    s.keepstraight = isYes(textOf(store, "keepstraight"));
    s.MajorOnly = isYes(textOf(store, "MajorOnly"));
    s.savethis = true;
    s.saveall = false;
    s.usetips = !isNo(textOf(store, "UseTips"));
    s.Strength11 = textOf(store, "Strength11") == QLatin1String("11");
    const QString printtype = textOf(store, "printtype").toUpper();
    s.printtype = printtype == QLatin1String("OO") ? 1 : printtype == QLatin1String("PDF") ? 2 : 0;
    s.drawauto = isYes(textOf(store, "drawauto"));
    s.printview = !isNo(textOf(store, "printview"));
    s.printschema = isYes(textOf(store, "printschema"));
    s.printbigcards = isYes(textOf(store, "printbigcards"));
    s.printexpl = !isNo(textOf(store, "printexpl"));
    s.UseReversed = isYes(textOf(store, "UseReverse"));

    if (const auto color = store.readInteger(QStringLiteral("backcolor"))) {
        s.backcolor = *color;
        s.colorDialogColor = *color;
    }
    readGroup(store, {{"cdwidth", &s.bigcardwidth},
                      {"cdheight", &s.bigcardheight},
                      {"fmwidth", &s.bigformwidth},
                      {"fmheight", &s.bigformheight}});
    readGroup(store, {{"memowidth", &s.memowidth}, {"memoheight", &s.memoheight}});
    fitSizesToScreen(s);
    readGroup(store, {{"curquer", &s.CurQuer}});
}

WriteOutcome writeSettings(const ProgramState& s, platform::SettingsStore& store) {
    const EnlargedSizes sizes = sizesToStore(s);
    store.writeText(QStringLiteral("DeckName"), s.DeskName);
    store.writeText(QStringLiteral("language"), s.langu);
    store.writeInteger(QStringLiteral("backcolor"), s.backcolor);
    store.writeInteger(QStringLiteral("cdwidth"), sizes.card.width());
    store.writeInteger(QStringLiteral("cdheight"), sizes.card.height());
    store.writeInteger(QStringLiteral("fmwidth"), sizes.form.width());
    store.writeInteger(QStringLiteral("fmheight"), sizes.form.height());
    store.writeInteger(QStringLiteral("memowidth"), sizes.memo.width());
    store.writeInteger(QStringLiteral("memoheight"), sizes.memo.height());
    store.writeInteger(QStringLiteral("curquer"), s.CurQuer);
    store.writeText(QStringLiteral("Strength11"),
                    s.Strength11 ? QStringLiteral("11") : QStringLiteral("8"));
    store.writeText(QStringLiteral("ThalmerStyle"), yesNo(s.ThalmerStyle));
    store.writeText(QStringLiteral("keepactual"), yesNo(s.keepactual));
    store.writeText(QStringLiteral("cut3piles"), yesNo(s.deck3piles));
    store.writeText(QStringLiteral("cutdeck"), yesNo(s.cuttingdeck));
    store.writeText(QStringLiteral("keepstraight"), yesNo(s.keepstraight));
    store.writeText(QStringLiteral("UseTips"), yesNo(s.usetips));
    store.writeText(QStringLiteral("MajorOnly"), upperYesNo(s.MajorOnly));
    store.writeText(QStringLiteral("drawauto"), upperYesNo(s.drawauto));
    store.writeText(QStringLiteral("printtype"), s.printtype == 1   ? QStringLiteral("OO")
                                                 : s.printtype == 2 ? QStringLiteral("PDF")
                                                                    : QStringLiteral("HTML"));
    store.writeText(QStringLiteral("printview"), yesNo(s.printview));
    store.writeText(QStringLiteral("printschema"), yesNo(s.printschema));
    store.writeText(QStringLiteral("printbigcards"), yesNo(s.printbigcards));
    store.writeText(QStringLiteral("printexpl"), yesNo(s.printexpl));
    store.writeText(QStringLiteral("UseReverse"), yesNo(s.UseReversed));
    if (!store.keptInFile())
        return store.syncRegistry()
                   ? WriteOutcome()
                   : WriteOutcome(logged(Failure::notWritten(store.location(), {})));
    // The settings' folder (~/.config/Ostrelmark) is made at the first shut-down.
    QDir().mkpath(QFileInfo(store.location()).absolutePath());
    return writeWholeFile(store.location(), store.fileContents());
}

} // namespace core
