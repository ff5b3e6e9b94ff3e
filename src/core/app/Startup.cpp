/*
 * Sets up the program's state at start and writes it out at the end. startProgram puts start-up
 * defaults in place first, because readSettings leaves a missing number as it is, then reads the
 * stored settings, clears the table, counts the deck's extra cards, makes the work folders and
 * loads the language. The smaller helpers redo what depends on the deck or the language: applyDeck
 * recounts the extra cards and retitles the cards, and LoadLangu reloads the texts, titles and
 * help file. shutDownProgram writes the settings before emptying the temporary folder.
 */
#include "Startup.h"

#include "core/app/Folders.h"
#include "core/app/ProgramState.h"
#include "core/app/Settings.h"
#include "core/deck/CardFiles.h"
#include "core/deck/DeckChoice.h"
#include "core/lang/LangPack.h"
#include "core/output/ReportFolder.h"
#include "platform/SettingsStore.h"

namespace core {

void startProgram(ProgramState& st, const platform::SettingsStore& store,
                  const StartupEnvironment& env) {
    ReadingInProgress& reading = st.reading(ReadingKey{});
    st.windowSize = env.windowSize;
    st.backcolor = defaults::TableColor;
    reading.sprName.clear();
    const auto big = defaults::enlargedSizes(env.windowSize.width());
    st.bigformwidth = big.bigformwidth;
    st.bigformheight = big.bigformheight;
    st.bigcardwidth = big.bigcardwidth;
    st.bigcardheight = big.bigcardheight;
    st.memowidth = defaults::MemoWidth;
    st.memoheight = defaults::MemoHeight;
    st.keepstraight = false;
    st.numberofextracards = 0;
    st.MajorOnly = false;
    reading.signsneeded = 0;
    st.drawauto = false;
    reading.autoDrawDue = false;
    st.CurQuer = -1;
    st.keepactual = false;
    st.langu.clear();
    st.ShowCardWidth = defaults::ShowCardWidth;
    st.ShowCardHeight = defaults::ShowCardHeight;
    st.print.tcomm = env.today;
    reading.commentDate = env.today;
    reading.readingComment.clear();
    st.folders = env.folders;
    st.texts = InterfaceTexts();

    // Settings are read only after every default above is set, so a value missing from the store
    // keeps its default.
    readSettings(st, store, env.interfaceLanguage);

    reading.crd = {};
    reading.spp = Spread();
    st.spreadsChanged();
    // The titles follow with the language below.
    st.numberofextracards = extraCardCount(st.folders, st.DeskName);
    // The cards in play depend on MajorOnly from the settings and on the extra cards just counted,
    // so this must follow both.
    reading.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);

    st.helpFile = st.folders.helpFile();
    createWorkFolders(st.folders);

    // Loading the language comes last: it needs the stored language and the extra-card count for
    // the titles.
    LoadLangu(st);
}

void clearLeftovers(const ProgramState& st, const platform::SettingsStore& store) {
    removeOldReportFolders(st.folders.temp(), QDateTime::currentDateTime());
    // The store's location is passed only when it keeps its values in a file; otherwise an empty
    // path goes on.
    removeUnfinishedSaves(st.folders, store.keptInFile() ? store.location() : QString());
}

void LoadLangu(ProgramState& st) {
    st.texts = InterfaceTexts::load(st.folders, st.langu, st.texts);
    SetTitles(st);
    st.helpFile = packHelpFile(st.folders, st.langu, st.helpFile);
}

void SetTitles(ProgramState& st) {
    SetTitles(st.CdTitle, st.folders,
              {st.langu, st.numberofextracards, st.Strength11, st.ThalmerStyle});
}

void applyDeck(ProgramState& st) {
    st.numberofextracards = extraCardCount(st.folders, st.DeskName);
    SetTitles(st);
}

// A deck the folders do not have falls back to defaults::DeckName.
QString deckOrDefault(const ProgramFolders& folders, const QString& deck) {
    return folders.hasDeck(deck) ? deck : QString::fromLatin1(defaults::DeckName);
}

// Strength11 and ThalmerStyle are set before applyDeck because SetTitles passes both on.
void applyDeckChoice(ProgramState& st, const DeckChoice& choice) {
    st.DeskName = choice.deck;
    st.ThalmerStyle = choice.ThalmerStyle;
    st.Strength11 = choice.Strength11;
    applyDeck(st);
}

// The settings are written first, and their outcome is returned; the temporary folder is emptied
// whatever that outcome is.
WriteOutcome shutDownProgram(const ProgramState& st, platform::SettingsStore& store) {
    WriteOutcome saved = writeSettings(st, store);
    emptyTempFolder(st.folders);
    return saved;
}

} // namespace core
