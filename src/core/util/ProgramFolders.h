#pragma once

#include <QString>

namespace core {

// Every path into the program folder: decks, language packs with their English fallback, meaning
// texts, spreads, saved readings, scratch files and help. Names that arrive from outside (a deck,
// language or spread name) are used only as plain names; a path that cannot be built is empty.
class ProgramFolders {
public:
    ProgramFolders() = default;
    explicit ProgramFolders(QString tarotDir) : dir_(std::move(tarotDir)) {}

    // The program folder, without a trailing separator.
    const QString& tarotDir() const { return dir_; }

    // Decks.
    QString pics() const;                                     // Pics
    QString deck(const QString& deck) const;                  // Pics/<deck>/
    QString cardPicture(const QString& deck, int card) const; // Pics/<deck>/<n>.jpg
    QString deckMeaning(const QString& deck, int card, bool reversed) const;

    // Language packs.
    QString langs() const;                       // Langs
    QString pack(const QString& language) const; // Langs/<language>/
    QString englishPack() const;                 // Langs/English/
    // The pack's file, or the English pack's when the pack lacks it; empty when neither exists.
    QString packFile(const QString& language, const QString& fileName) const;
    QString packMeanings(const QString& language) const; // Langs/<language>/Texts/
    // The pack's meaning file, or the English pack's when the pack lacks it.
    QString packMeaning(const QString& language, int card, bool reversed) const;
    QString packHelp(const QString& language, const QString& fileName) const;

    // Spreads.
    QString spreads() const;                                // Spreads
    QString languageSpreads(const QString& language) const; // Spreads/<language>
    // The spread file a name stands for: the common folder's, else the language's; empty when
    // the name is not plain or neither file exists.
    QString spreadFile(const QString& language, const QString& name) const;
    QString commonSpreadFile(const QString& name) const; // Spreads/<name>.spread

    // Work folders.
    QString saved() const;    // Saved
    QString temp() const;     // Temp
    QString helpFile() const; // the default help file beside the program

    // The office program's own profile for this program's documents, in the user's cache.
    static QString officeProfile();

    // "<n>.txt" or "<n>r.txt".
    static QString meaningFileName(int card, bool reversed);

private:
    QString dir_;
};

} // namespace core
