#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace core {

struct ProgramState;

// The language a first start picks from the user's interface language.
QString firstLanguage(QLocale::Language language);

// The pack file of the current language, or the English one when the pack lacks it; empty when
// neither exists.
QString packFile(const QString& tarotDir, const QString& langu, const QString& fileName);

// Loads the interface texts of the current language into langlist. When no List.lng exists
// langlist keeps what it held; a file that cannot be read leaves it empty.
void loadInterfaceTexts(ProgramState& state);

// Fills CdTitle for the current deck, language and naming options.
void SetTitles(ProgramState& state);

// The titles of a deck that has the extra 79th card, in every language.
const QStringList& fixedExtraDeckTitles();

// The help file the pack assigns to the program, or `current` when it assigns none.
QString packHelpFile(const ProgramState& state, const QString& current);
// The help file the Contents command opens.
QString contentsHelpFile(const ProgramState& state);

} // namespace core
