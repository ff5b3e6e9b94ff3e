#include "Settings.h"

#include "core/app/ImageSettings.h"
#include "core/app/ProgramState.h"
#include "core/lang/LangPack.h"
#include "core/util/Log.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include <initializer_list>
#include <set>
#include <type_traits>
#include <variant>
#include <vector>

namespace core {
namespace {

// The stored forms of the saved options. Every option is read and written through its row of
// `savedOptions()`, in the order the rows stand (the order of the file).

// A word for yes and one for no. A value stored as anything else gives the default: an option off
// by default is on only for the yes word, one on by default is off only for the no word. Words
// are compared in any case.
struct Flag {
    const char* key;
    bool (*get)(const ProgramState&);
    void (*set)(ProgramState&, bool);
    bool byDefault;
    const char* yes = "yes";
    const char* no = "no";
};

// One of several words, each standing for its index; anything else is the first.
struct Choice {
    const char* key;
    qint32 (*get)(const ProgramState&);
    void (*set)(ProgramState&, qint32);
    std::vector<const char*> words;
};

// A number stored as one. Numbers of one `group` are read in order: the first one missing (or
// not stored as a number) ends the group and leaves it and the rest at what start-up gave.
struct Number {
    const char* key;
    qint32 (*get)(const ProgramState&);
    void (*set)(ProgramState&, qint32);
    int group = 0; // 0: a number on its own
};

// A text; empty or missing gives what `byDefault` says. An older key is read when the key is not
// there.
struct TextValue {
    const char* key;
    QString ProgramState::*field;
    QString (*byDefault)(QLocale::Language interfaceLanguage);
    const char* olderKey = nullptr;
};

using Option = std::variant<Flag, Choice, Number, TextValue>;

// The getter and setter of a field reached through `path` (a member, or a member's member).
template <auto... path> bool getFlag(const ProgramState& s) {
    return (s.*....*path);
}
template <auto... path> void setFlag(ProgramState& s, bool v) {
    (s.*....*path) = v;
}
template <auto... path> qint32 getNumber(const ProgramState& s) {
    return (s.*....*path);
}
template <auto... path> void setNumber(ProgramState& s, qint32 v) {
    (s.*....*path) = v;
}
template <auto... path> Flag flag(const char* key, bool byDefault) {
    return {key, getFlag<path...>, setFlag<path...>, byDefault};
}

// The sizes of the meaning window are stored as sizesToStore() gives them.
template <QSize EnlargedSizes::*size, int (QSize::*side)() const>
qint32 storedSize(const ProgramState& s) {
    return (sizesToStore(s).*size.*side)();
}

const std::vector<Option>& savedOptions() {
    using S = ProgramState;
    using P = PrintSettings;
    using E = EnlargedSizes;
    static const std::vector<Option> options = {
        TextValue{"DeckName", &S::DeskName,
                  [](QLocale::Language) { return QString::fromLatin1(defaults::DeckName); },
                  "DeskName"},
        TextValue{"language", &S::langu, [](QLocale::Language l) { return firstLanguage(l); }},
        Number{"backcolor", getNumber<&S::backcolor>, setNumber<&S::backcolor>},
        Number{"cdwidth", storedSize<&E::card, &QSize::width>, setNumber<&S::bigcardwidth>, 1},
        Number{"cdheight", storedSize<&E::card, &QSize::height>, setNumber<&S::bigcardheight>, 1},
        Number{"fmwidth", storedSize<&E::form, &QSize::width>, setNumber<&S::bigformwidth>, 1},
        Number{"fmheight", storedSize<&E::form, &QSize::height>, setNumber<&S::bigformheight>, 1},
        Number{"memowidth", storedSize<&E::memo, &QSize::width>, setNumber<&S::memowidth>, 2},
        Number{"memoheight", storedSize<&E::memo, &QSize::height>, setNumber<&S::memoheight>, 2},
        Number{"curquer", getNumber<&S::CurQuer>, setNumber<&S::CurQuer>},
        Flag{"Strength11", getFlag<&S::Strength11>, setFlag<&S::Strength11>, false, "11", "8"},
        flag<&S::ThalmerStyle>("ThalmerStyle", false),
        flag<&S::keepactual>("keepactual", false),
        flag<&S::deck3piles>("cut3piles", false),
        flag<&S::cuttingdeck>("cutdeck", true),
        flag<&S::keepstraight>("keepstraight", false),
        flag<&S::usetips>("UseTips", true),
        Flag{"MajorOnly", getFlag<&S::MajorOnly>, setFlag<&S::MajorOnly>, false, "YES", "NO"},
        Flag{"drawauto", getFlag<&S::drawauto>, setFlag<&S::drawauto>, false, "YES", "NO"},
        Choice{"printtype",
               getNumber<&S::print, &P::printtype>,
               setNumber<&S::print, &P::printtype>,
               {"HTML", "OO", "PDF"}},
        flag<&S::print, &P::printview>("printview", true),
        flag<&S::print, &P::printschema>("printschema", false),
        flag<&S::print, &P::printbigcards>("printbigcards", false),
        flag<&S::print, &P::printexpl>("printexpl", true),
        flag<&S::UseReversed>("UseReverse", false),
    };
    return options;
}

QString textOf(const platform::SettingsStore& store, const char* key) {
    return store.readText(QLatin1String(key)).value_or(QString());
}

bool sameWord(const QString& stored, const char* word) {
    return stored.toUpper() == QString::fromLatin1(word).toUpper();
}

} // namespace

void readSettings(ProgramState& s, const platform::SettingsStore& store,
                  QLocale::Language interfaceLanguage) {
    std::set<int> endedGroups;
    for (const Option& option : savedOptions()) {
        std::visit(
            [&](const auto& o) {
                using O = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<O, Flag>) {
                    const QString stored = textOf(store, o.key);
                    o.set(s, o.byDefault ? !sameWord(stored, o.no) : sameWord(stored, o.yes));
                } else if constexpr (std::is_same_v<O, Choice>) {
                    const QString stored = textOf(store, o.key);
                    qint32 index = 0;
                    for (qint32 k = 0; const char* word : o.words) {
                        if (sameWord(stored, word)) index = k;
                        ++k;
                    }
                    o.set(s, index);
                } else if constexpr (std::is_same_v<O, Number>) {
                    if (o.group != 0 && endedGroups.count(o.group)) return;
                    if (const auto v = store.readInteger(QLatin1String(o.key)))
                        o.set(s, *v);
                    else if (o.group != 0)
                        endedGroups.insert(o.group);
                } else {
                    QString text = textOf(store, o.key);
                    if (text.isEmpty() && o.olderKey) text = textOf(store, o.olderKey);
                    s.*o.field = text.isEmpty() ? o.byDefault(interfaceLanguage) : text;
                }
            },
            option);
    }
    fitSizesToScreen(s);
}

WriteOutcome writeSettings(const ProgramState& s, platform::SettingsStore& store) {
    for (const Option& option : savedOptions()) {
        std::visit(
            [&](const auto& o) {
                using O = std::decay_t<decltype(o)>;
                const QString key = QLatin1String(o.key);
                if constexpr (std::is_same_v<O, Flag>) {
                    store.writeText(key, QLatin1String(o.get(s) ? o.yes : o.no));
                } else if constexpr (std::is_same_v<O, Choice>) {
                    const qint32 index = o.get(s);
                    const bool known = index >= 0 && index < qint32(o.words.size());
                    store.writeText(key, QLatin1String(o.words[known ? size_t(index) : 0]));
                } else if constexpr (std::is_same_v<O, Number>) {
                    store.writeInteger(key, o.get(s));
                } else {
                    store.writeText(key, s.*o.field);
                }
            },
            option);
    }
    if (!store.keptInFile())
        return store.syncRegistry()
                   ? WriteOutcome()
                   : WriteOutcome(logged(Failure::notWritten(store.location(), {})));
    // The settings' folder (~/.config/Ostrelmark) is made at the first shut-down.
    QDir().mkpath(QFileInfo(store.location()).absolutePath());
    return writeWholeFile(store.location(), store.fileContents());
}

} // namespace core
