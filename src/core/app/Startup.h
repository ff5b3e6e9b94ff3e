#pragma once

#include "core/util/FileWriter.h"
#include "core/util/ProgramFolders.h"

#include <QLocale>
#include <QSize>
#include <QString>

namespace platform {
class SettingsStore;
}

namespace core {

struct DeckChoice;
struct ProgramState;

// What start-up learns from the machine.
struct StartupEnvironment {
    ProgramFolders folders; // the program folder and, when installed, the per-user folders
    QSize windowSize;       // the main window's outer size
    QLocale::Language interfaceLanguage = QLocale::English;
    QString today; // today's date in the user's short format
};

// Builds the program state at start-up: the defaults, the stored settings, the cards, the
// titles, the work folders, the spread catalogue and the language.
void startProgram(ProgramState& state, const platform::SettingsStore& store,
                  const StartupEnvironment& environment);
// Removes what runs that were killed left behind: unfinished saves beside the user's files and
// report folders no longer in use. Done once the table is shown, so the first paint does not wait
// for the look through every deck's folder.
void clearLeftovers(const ProgramState& state, const platform::SettingsStore& store);

// Loads the current language's interface texts, then the card titles and the help file.
void LoadLangu(ProgramState& state);
// Fills the card titles for the current deck, language and naming options.
void SetTitles(ProgramState& state);
// Takes the card count (the extra 79th card or not) and the titles from the deck in DeskName.
void applyDeck(ProgramState& state);
// The deck a reading is laid with: its own when it is here, else the default one.
QString deckOrDefault(const ProgramFolders& folders, const QString& deck);
// Makes the chosen deck current with its naming options and rebuilds the titles.
void applyDeckChoice(ProgramState& state, const DeckChoice& choice);

// Shut-down: writes the settings and empties the scratch folder. The outcome tells whether the
// settings were written.
WriteOutcome shutDownProgram(const ProgramState& state, platform::SettingsStore& store);

} // namespace core
