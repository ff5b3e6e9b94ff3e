#pragma once

#include "core/deck/CardNumbers.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core {

class ProgramFolders;

// The language a first start picks from the user's interface language.
QString firstLanguage(QLocale::Language language);
// The locale of a shipped language (the pack's folder name); nothing for any other pack.
std::optional<QLocale> packLocale(const QString& language);
// The language's name in its own words ("Русский" for "Russian"); any other pack's folder name
// as it is.
QString ownLanguageName(const QString& language);

// What the card titles depend on.
struct TitleOptions {
    QString language;
    int numberofextracards = 0;
    bool Strength11 = false;
    bool ThalmerStyle = false;
};

// Fills the titles for the deck, language and naming options: the fixed titles of a deck with
// the extra card, else titles 0 to 77 from the pack's Cards.lng (title 78 is left as it is).
void SetTitles(std::array<QString, MaxCards>& titles, const ProgramFolders& folders,
               const TitleOptions& options);

// The titles of a deck that has the extra 79th card, in every language.
const QStringList& fixedExtraDeckTitles();

// The help file the pack assigns to the program, or `current` when it assigns none.
QString packHelpFile(const ProgramFolders& folders, const QString& language,
                     const QString& current);
// The help file the Contents command opens.
QString contentsHelpFile(const ProgramFolders& folders, const QString& language);

} // namespace core
