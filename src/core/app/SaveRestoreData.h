#pragma once

#include "core/backup/Backup.h"
#include "core/backup/Restore.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace core {

class InterfaceTexts;
struct ProgramState;

// The questions of Options > Save/Restore data. The window answers them with its dialogs; tests
// answer them from a script.
class SaveRestoreDialogs {
public:
    virtual ~SaveRestoreDialogs() = default;
    enum class Choice { Save, Restore };
    // What to do with the user's data, of which there is `summary`; nothing when closed.
    virtual std::optional<Choice> chooseSaveOrRestore(const UserDataSummary& summary) = 0;
    // The archive to write, offered as `name` in `folder`; nothing when cancelled.
    virtual std::optional<QString> chooseArchiveToSave(const QString& folder,
                                                       const QString& name) = 0;
    // The archive to restore from; nothing when cancelled.
    virtual std::optional<QString> chooseArchiveToRestore(const QString& folder) = 0;
    // Shows what the archive would restore; nothing when the user declines, else whether files
    // that differ here are to be replaced.
    virtual std::optional<bool> confirmRestore(const RestorePlan& plan) = 0;
    virtual void showMessage(const QString& text) = 0;
};

// Options > Save/Restore data: one ZIP archive of the user's own data (saved readings, meaning
// texts, own spreads, the settings as the settings file's text), and restoring from one after
// the user has seen what it would change.
class SaveRestoreData {
public:
    // `restored` is told once files were written or settings taken over, to show them, and
    // whether the settings were taken over.
    SaveRestoreData(ProgramState& state, SaveRestoreDialogs& dialogs,
                    QLocale::Language interfaceLanguage,
                    std::function<void(bool settingsTaken)> restored);

    void SaveRestoredata1Click();
    // The two halves, each asking for its archive.
    void saveData(const QDateTime& now);
    void restoreData();

private:
    ProgramState& st;
    SaveRestoreDialogs& dialogs;
    QLocale::Language interfaceLanguage_;
    std::function<void(bool)> restored_;
};

// What becomes of a file of an archive, in the pack's words.
QString restoreStatusText(const InterfaceTexts& texts, RestoreItem::Status status, bool replace);
// Why an archive is refused, in the pack's words: the lead, the reason and the entry's name.
QString refusalText(const InterfaceTexts& texts, const ArchiveVerdict& verdict);

// The settings file's text for the state as it is: what the program would store at its end.
QByteArray settingsFileText(const ProgramState& state);
// Takes over the settings a settings file's text holds, as a start with that file would read
// them, and shows them as a start would: the language with its spreads and texts, the deck's
// titles. The reading on the table stays.
void adoptSettings(ProgramState& state, const QByteArray& text,
                   QLocale::Language interfaceLanguage);

} // namespace core
