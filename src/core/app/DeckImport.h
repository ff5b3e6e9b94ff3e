#pragma once

#include "core/deck/DeckImportPlan.h"
#include "core/deck/DeckImportWriter.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class QTextStream;

namespace platform {
class SettingsStore;
}

namespace core {

class InterfaceTexts;
class ProgramFolders;
struct TitleOptions;

// The names of the import's slots: the pack's card titles, the extra card and the back.
QStringList importSlotTitles(const ProgramFolders& folders, const InterfaceTexts& texts,
                             const TitleOptions& options);

// Why a picture is not placed, in the pack's words; empty for a picture without a problem.
QString importProblemText(const InterfaceTexts& texts, ImportPicture::Problem problem);

// What went wrong with an import, in the pack's words.
QString importFailureText(const InterfaceTexts& texts, const ImportOutcome& outcome);

// Where imported decks are written: the per-user Pics folder of an installed program.
QString importPicsFolder(const ProgramFolders& folders);

// `quorvane --import-deck FOLDER NAME [--replace]`: imports the pictures of FOLDER as the deck
// NAME in the language of the user's settings. Prints the deck's folder and gives 0, or prints
// what it could not place or write and gives 1, having written nothing.
int importDeckCommand(const ProgramFolders& folders, const platform::SettingsStore& store,
                      QLocale::Language interfaceLanguage, const QString& folder,
                      const QString& name, bool replace, QTextStream& out, QTextStream& err);

} // namespace core
