#pragma once

#include <QString>
#include <QStringList>

namespace core {

// Every path into the program's data: decks, language packs with their English fallback, meaning
// texts, spreads, saved readings, scratch files and help. Names that arrive from outside (a deck,
// language or spread name) are used only as plain names; a path that cannot be built is empty.
//
// The program folder holds what ships. A portable copy (data beside a writable program) also
// writes there. An installed copy keeps its program folder read-only: it writes into a per-user
// folder (and scratch files into a per-user cache), and every read looks there first, file by
// file, before the program folder, so the lookup order of meanings and spreads stays the same.
class ProgramFolders {
public:
    ProgramFolders() = default;
    // A portable program: reads and writes in `tarotDir`.
    explicit ProgramFolders(QString tarotDir) : dir_(std::move(tarotDir)) {}
    // An installed program: reads `userDir` then `tarotDir`, writes into `userDir`, scratch files
    // into `scratchDir`.
    ProgramFolders(QString tarotDir, QString userDir, QString scratchDir)
        : dir_(std::move(tarotDir)), user_(std::move(userDir)), scratch_(std::move(scratchDir)) {}

    // The folders of the program whose executable lies in `appDir`: the data beside it when it
    // is there and writable (portable), else the installed data (`<prefix>/share/quorvane`, or
    // the data beside a read-only program) with the standard per-user folders.
    static ProgramFolders forProgram(const QString& appDir);

    // The program folder (what ships), without a trailing separator.
    const QString& tarotDir() const { return dir_; }
    // The per-user folder; empty for a portable program.
    const QString& userDir() const { return user_; }
    // The folder that takes what the program writes.
    QString writeDir() const { return user_.isEmpty() ? dir_ : user_; }

    // Decks. Folders to list, the per-user one first.
    QStringList picsFolders() const;
    // Whether the deck's folder is there (per-user or shipped).
    bool hasDeck(const QString& deck) const;
    // The picture of card n: "<n>.jpg" or "<n>.png", the per-user folder's first, JPEG before
    // PNG in each folder. When there is none, the path a JPEG picture would have.
    QString cardPicture(const QString& deck, int card) const;
    static const QStringList& cardPictureEndings();
    QString deckMeaning(const QString& deck, int card, bool reversed) const;
    QString deckMeaningForWriting(const QString& deck, int card, bool reversed) const;

    // Language packs.
    QStringList langsFolders() const;
    // The pack's file, or the English pack's when the pack lacks it; empty when neither exists.
    QString packFile(const QString& language, const QString& fileName) const;
    QString englishPackFile(const QString& fileName) const;
    // The pack's meaning file, or the English pack's when the pack lacks it.
    QString packMeaning(const QString& language, int card, bool reversed) const;
    // The folder a meaning saved as the language's default goes to (Langs/<language>/Texts/).
    QString packMeaningsForWriting(const QString& language) const;
    QString packHelp(const QString& language, const QString& fileName) const;

    // Spreads. Folders to list, the per-user one first.
    QStringList spreadFolders() const;
    QStringList languageSpreadFolders(const QString& language) const;
    // The spread file a name stands for: the common folders' (per-user first), else the
    // language's; empty when the name is not plain or no such file exists.
    QString spreadFile(const QString& language, const QString& name) const;
    // The same, and when neither holds it, the file of that name in another language's folder
    // (English first, then the others by name): a reading opens wherever its spread exists.
    QString spreadFileInAnyLanguage(const QString& language, const QString& name) const;
    // Where a spread made by the user is written (Spreads/<name>.spread).
    QString spreadForWriting(const QString& name) const;

    // Work folders.
    QString saved() const; // Saved
    // Every Saved folder readings are kept in: the per-user one first, then the program's.
    QStringList savedFolders() const;
    QString temp() const;     // Temp, or the per-user scratch folder
    QString helpFile() const; // the default help file beside the program

    // The office program's own profile for this program's documents, in the user's cache.
    static QString officeProfile();

    // "<n>.txt" or "<n>r.txt".
    static QString meaningFileName(int card, bool reversed);

private:
    // The per-user file when it exists, else the program folder's; empty for an empty `relative`.
    QString resolve(const QString& relative) const;
    QStringList chain(const QString& relative) const;

    QString dir_;
    QString user_;
    QString scratch_;
};

} // namespace core
