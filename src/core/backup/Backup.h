#pragma once

#include "core/backup/UserData.h"
#include "core/util/Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace core {

// How many of each kind of the user's files there are, as the Save/Restore window tells.
struct UserDataSummary {
    int readings = 0;
    int meanings = 0;
    int spreads = 0;
};
UserDataSummary summarize(const QList<UserFile>& files);

struct BackupOutcome {
    enum class Result { Written, TooLarge, CannotRead, CannotWrite };
    Result result = Result::Written;
    QString path;                   // the file that could not be read or written
    QString reason;                 // the system's words, when it gave any
    std::optional<Failure> failure; // why a file could not be read
    bool written() const { return result == Result::Written; }
};

// Writes one ZIP archive at `archive` holding the files (each under its archive name, with its
// time) and the settings file's text. The archive is made in memory and replaces any file of
// that name only once it is complete; nothing is written when a file cannot be read or the whole
// would unpack to more than an archive may.
BackupOutcome writeBackup(const QString& archive, const QList<UserFile>& files,
                          const QByteArray& settings, const QDateTime& now);

} // namespace core
