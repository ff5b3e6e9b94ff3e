#pragma once

#include "core/backup/ArchiveCheck.h"
#include "core/backup/UserData.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace core {

class ProgramFolders;

// What becomes of one file of an archive.
struct RestoreItem {
    enum class Status {
        New,        // not here yet: written
        Replaces,   // here with other contents: written when the user lets differing files go
        Same,       // here with the same contents: left alone
        LeftOut,    // none of the program's data
        NoDeck,     // a deck's meaning for a deck that is not here
        NoLanguage, // a language's meaning for a language that is not here
        TooLarge,   // larger than a file of its kind may be
        Settings,   // the settings, taken over by the running program
    };
    QString name; // in the archive
    Status status = Status::LeftOut;
    UserFile file;      // what it is and where it goes, when it is the user's data
    QByteArray bytes;   // its contents, when it is to be written
    QDateTime modified; // its time in the archive
};

// Everything an archive would restore, worked out before anything is written: the archive was
// read, checked and unpacked in memory, and every file compared with the one here.
struct RestorePlan {
    ArchiveVerdict verdict; // a refused archive has no items
    QList<RestoreItem> items;
    int count(RestoreItem::Status status) const;
    // The settings file's text, when the archive holds the settings.
    std::optional<QByteArray> settings() const;
};

// Reads the archive file (only a regular file, and no larger than an archive within the limits
// can be) and plans its restoring into the folder the program writes into. `currentSettings` is
// the settings file's text as it would be written now, to tell whether the archive's differ.
RestorePlan planRestore(const QString& archive, const ProgramFolders& folders,
                        const QByteArray& currentSettings);
// The same for an archive's bytes.
RestorePlan planRestoreFromBytes(QByteArray archive, const ProgramFolders& folders,
                                 const QByteArray& currentSettings);

// What became of the writing.
struct RestoreOutcome {
    int written = 0;
    QString failedPath; // the file that could not be written; writing stopped there
    QString reason;
    bool complete() const { return failedPath.isEmpty(); }
};

// Writes the new files, and the differing ones when `replaceDiffering`, each whole or not at all
// and with its time from the archive. The settings are not written here: the program takes them
// over itself.
RestoreOutcome applyRestore(const RestorePlan& plan, bool replaceDiffering);

} // namespace core
