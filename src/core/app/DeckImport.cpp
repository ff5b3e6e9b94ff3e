#include "DeckImport.h"

#include "core/app/ProgramState.h"
#include "core/app/Settings.h"
#include "core/lang/LangPack.h"
#include "core/util/FileWriter.h"

#include <QTextStream>

namespace core {

QStringList importSlotTitles(const ProgramFolders& folders, const InterfaceTexts& texts,
                             const TitleOptions& options) {
    std::array<QString, MaxCards> titles{};
    TitleOptions ordinary = options;
    ordinary.numberofextracards = 0; // the titles of the pack, whatever deck is in use
    SetTitles(titles, folders, ordinary);
    QStringList names(titles.begin(), titles.end());
    names[ExtraCard] = texts.text(Text::ExtraCardTitle);
    names << texts.text(Text::CardBackTitle);
    return names;
}

QString importProblemText(const InterfaceTexts& texts, ImportPicture::Problem problem) {
    using Problem = ImportPicture::Problem;
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Unrecognised:
        return texts.text(Text::ImportUnrecognised);
    case Problem::SameCard:
        return texts.text(Text::ImportSameCard);
    case Problem::Unreadable:
        return texts.text(Text::ImportUnreadable);
    case Problem::TooLarge:
        return texts.text(Text::ImportTooLarge);
    }
    return QString();
}

QString importFailureText(const InterfaceTexts& texts, const ImportOutcome& outcome) {
    using Failure = ImportOutcome::Failure;
    switch (outcome.failure) {
    case Failure::None:
    case Failure::Cancelled:
        break;
    case Failure::Incomplete:
        return texts.text(Text::ImportIncomplete);
    case Failure::BadName:
        return texts.text(Text::ImportBadName);
    case Failure::Exists:
        return texts.text(Text::ImportDeckExists).arg(outcome.file);
    case Failure::Unreadable:
        return texts.text(Text::ImportPictureUnreadable) + u'\n' + outcome.file;
    case Failure::NotWritten:
        return writeFailureMessage(texts.text(Text::ImportFileNotWritten),
                                   core::Failure::notWritten(outcome.file, outcome.reason));
    }
    return QString();
}

QString importPicsFolder(const ProgramFolders& folders) {
    return folders.writeDir() + QStringLiteral("/Pics");
}

int importDeckCommand(const ProgramFolders& folders, const platform::SettingsStore& store,
                      QLocale::Language interfaceLanguage, const QString& folder,
                      const QString& name, bool replace, QTextStream& out, QTextStream& err) {
    // The language and title options the program itself would start with.
    ProgramState st;
    st.folders = folders;
    readSettings(st, store, interfaceLanguage);
    st.texts = InterfaceTexts::load(folders, st.langu);

    const auto fail = [&err](const QString& text) {
        err << text << Qt::endl;
        return 1;
    };
    if (!isDeckName(name)) return fail(st.text(Text::ImportBadName));
    // A deck of that name anywhere, shipped or the user's own, is replaced only when asked.
    if (folders.hasDeck(name) && !replace)
        return fail(st.text(Text::ImportDeckExists).arg(name) + u' ' +
                    st.text(Text::ImportUseReplace));

    const DeckImportPlan plan = DeckImportPlan::fromFolder(folder);
    if (plan.pictures().isEmpty()) return fail(st.text(Text::ImportNoPictures));
    const QStringList titles =
        importSlotTitles(folders, st.texts, {st.langu, 0, st.Strength11, st.ThalmerStyle});
    const auto listUnplaced = [&] {
        const QList<int> unplaced = plan.unplaced();
        if (unplaced.isEmpty()) return;
        err << st.text(Text::ImportNotPlaced) << Qt::endl;
        for (int i : unplaced) {
            const ImportPicture& p = plan.pictures()[i];
            QString why = importProblemText(st.texts, p.problem);
            if (p.problem == ImportPicture::Problem::SameCard && p.claimed >= 0)
                why += QStringLiteral(" (") + titles.value(p.claimed) + u')';
            err << "  " << p.fileName << ": " << why << Qt::endl;
        }
    };
    if (!plan.complete()) {
        err << st.text(Text::ImportIncomplete) << Qt::endl;
        err << st.text(Text::ImportMissing) << Qt::endl;
        for (int card : plan.missingCards())
            err << "  " << card << ". " << titles.value(card) << Qt::endl;
        listUnplaced();
        return 1;
    }

    const QString pics = importPicsFolder(folders);
    const ImportOutcome outcome = writeImportedDeck(plan, pics, name, replace);
    if (!outcome.ok()) return fail(importFailureText(st.texts, outcome));
    // Pictures left over (a second back, an unknown name) are not part of the deck: say so.
    listUnplaced();
    out << pics << u'/' << name << Qt::endl;
    return 0;
}

} // namespace core
