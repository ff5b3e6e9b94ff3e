/*
 * Drives Options > Save/Restore data through the SaveRestoreDialogs the window supplies: the click
 * asks whether to save or restore, then saveData or restoreData asks for an archive and reports
 * the result with showMessage. Both halves carry the settings as a settings file's text:
 * settingsFileText writes the state through writeSettings into a store in a temporary folder, and
 * adoptSettings reads such a text back through readSettings. A restore is first planned against
 * the current folders and settings text, then confirmed by the user and applied; only after that
 * may the settings be adopted and the `restored` callback told. The two text helpers turn a
 * restore status or an archive refusal into the language pack's words.
 */
#include "SaveRestoreData.h"

#include "core/app/Folders.h"
#include "core/app/LanguageChange.h"
#include "core/app/ProgramState.h"
#include "core/app/Settings.h"
#include "core/app/Startup.h"
#include "core/lang/FailureMessage.h"
#include "core/output/ReadingFile.h"
#include "core/util/FileWriter.h"
#include "core/util/TextFiles.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace core {
namespace {

// settingsFileText and adoptSettings both give their store a file of this name, inside a temporary
// folder of their own.
const QString settingsName = QStringLiteral("Tarot.reg");

// With no name the reason stands alone; otherwise a space joins them, so reason R and entry name n
// give "R n".
QString withName(const QString& lead, const QString& name) {
    return name.isEmpty() ? lead : lead + u' ' + name;
}

} // namespace

// Gives an empty array when the temporary folder cannot be made or writeSettings fails, and that
// empty text is what writeBackup and planRestore then get. The folder goes with `dir`, after the
// contents are taken.
QByteArray settingsFileText(const ProgramState& st) {
    // A store of its own, in a folder of its own, takes the values as the program's end would.
    QTemporaryDir dir;
    if (!dir.isValid()) return {};
    platform::SettingsStore store(dir.filePath(settingsName));
    if (!writeSettings(st, store)) return {};
    return store.fileContents();
}

// The text goes to a file so readSettings reads it as it reads the program's own store; if the
// folder or the file cannot be made, the state does not change. A number missing from the text
// keeps the value the state holds now, not start-up's default.
void adoptSettings(ProgramState& st, const QByteArray& text, QLocale::Language interfaceLanguage) {
    QTemporaryDir dir;
    if (!dir.isValid()) return;
    const QString file = dir.filePath(settingsName);
    if (!writeWholeFile(file, text)) return;
    const platform::SettingsStore store(file);
    readSettings(st, store, interfaceLanguage);
    // The language with its catalogue (own spreads may have come with the settings), its texts
    // and titles, and the deck's extra card.
    applyDeck(st);
    changeLanguage(st, st.langu);
}

// Only Replaces depends on `replace`: when files that differ are not to be replaced, the item
// shows as kept. The empty string after the switch covers a value outside the enum.
QString restoreStatusText(const InterfaceTexts& texts, RestoreItem::Status status, bool replace) {
    using Status = RestoreItem::Status;
    switch (status) {
    case Status::New:
        return texts.text(Text::StatusNew);
    case Status::Replaces:
        return texts.text(replace ? Text::StatusReplaces : Text::StatusKept);
    case Status::Same:
        return texts.text(Text::StatusSame);
    case Status::LeftOut:
        return texts.text(Text::StatusLeftOut);
    case Status::NoDeck:
        return texts.text(Text::StatusNoDeck);
    case Status::NoLanguage:
        return texts.text(Text::StatusNoLanguage);
    case Status::TooLarge:
        return texts.text(Text::StatusTooLarge);
    case Status::Settings:
        return texts.text(Text::StatusSettings);
    }
    return QString();
}

// Starting from NotZip lets that case simply break. None is no refusal and gives an empty text;
// any other refusal gives the lead, a line break, then the reason with the entry's name.
QString refusalText(const InterfaceTexts& texts, const ArchiveVerdict& verdict) {
    Text reason = Text::ReasonNotZip;
    switch (verdict.refusal) {
    case ArchiveRefusal::None:
        return QString();
    case ArchiveRefusal::NotZip:
        break;
    case ArchiveRefusal::Outside:
        reason = Text::ReasonOutside;
        break;
    case ArchiveRefusal::Link:
        reason = Text::ReasonLink;
        break;
    case ArchiveRefusal::TooBig:
        reason = Text::ReasonTooBig;
        break;
    case ArchiveRefusal::TooMany:
        reason = Text::ReasonTooMany;
        break;
    case ArchiveRefusal::EntryDamaged:
        reason = Text::ReasonEntryDamaged;
        break;
    case ArchiveRefusal::Duplicate:
        reason = Text::ReasonDuplicate;
        break;
    }
    return texts.text(Text::RestoreRefused) + u'\n' + withName(texts.text(reason), verdict.name);
}

// The state and the dialogs are held by reference, so both must outlive this object.
SaveRestoreData::SaveRestoreData(ProgramState& state, SaveRestoreDialogs& d,
                                 QLocale::Language interfaceLanguage,
                                 std::function<void(bool)> restored)
    : st(state), dialogs(d), interfaceLanguage_(interfaceLanguage), restored_(std::move(restored)) {
}

// The summary is made from the user's data as it now lies in st.folders; closing the first dialog
// does nothing at all.
void SaveRestoreData::SaveRestoredata1Click() {
    const auto choice = dialogs.chooseSaveOrRestore(summarize(collectUserData(st.folders)));
    if (!choice) return;
    if (*choice == SaveRestoreDialogs::Choice::Save)
        saveData(QDateTime::currentDateTime());
    else
        restoreData();
}

// The archive is offered in the documents folder, or in the home folder when that does not exist,
// under the pack's backup name passed through SlashesToDots, a space, the date as yyyy-MM-dd, and
// ".zip".
void SaveRestoreData::saveData(const QDateTime& now) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).exists() ? documents : QDir::homePath();
    const QString name = SlashesToDots(st.text(Text::BackupFileName)) + u' ' +
                         now.date().toString(Qt::ISODate) + QStringLiteral(".zip");
    const auto path = dialogs.chooseArchiveToSave(folder, name);
    if (!path) return;
    const BackupOutcome outcome =
        writeBackup(*path, collectUserData(st.folders), settingsFileText(st), now);
    using Result = BackupOutcome::Result;
    switch (outcome.result) {
    case Result::Written:
        dialogs.showMessage(st.text(Text::BackupSaved) + u'\n' + QDir::toNativeSeparators(*path));
        break;
    case Result::TooLarge:
        dialogs.showMessage(st.text(Text::BackupTooLarge));
        break;
    // A read failure with details goes through failureMessage; without details the lead is
    // followed by the path that could not be read.
    case Result::CannotRead:
        dialogs.showMessage(
            outcome.failure
                ? failureMessage(st.text(Text::BackupCannotRead), *outcome.failure, st.texts)
                : st.text(Text::BackupCannotRead) + u'\n' + QDir::toNativeSeparators(outcome.path));
        break;
    // The reason is added on a line of its own only when it is not empty.
    case Result::CannotWrite:
        dialogs.showMessage(st.text(Text::CouldNotWrite) + u'\n' +
                            QDir::toNativeSeparators(outcome.path) +
                            (outcome.reason.isEmpty() ? QString() : u'\n' + outcome.reason));
        break;
    }
}

void SaveRestoreData::restoreData() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto path =
        dialogs.chooseArchiveToRestore(QDir(documents).exists() ? documents : QDir::homePath());
    if (!path) return;
    // planRestore gets the current settings text along with the archive and the folders.
    const RestorePlan plan = planRestore(*path, st.folders, settingsFileText(st));
    if (plan.verdict.refused()) {
        dialogs.showMessage(refusalText(st.texts, plan.verdict));
        return;
    }
    using Status = RestoreItem::Status;
    // Only New, Replaces, Same and Settings items can be restored: an archive whose items are,
    // say, three TooLarge and one NoDeck sums to 0 here, so the user gets RestoreNothing and no
    // confirmation.
    if (plan.count(Status::New) + plan.count(Status::Replaces) + plan.count(Status::Same) +
            plan.count(Status::Settings) ==
        0) {
        dialogs.showMessage(st.text(Text::RestoreNothing));
        return;
    }
    // Declining ends here; otherwise `replace` says whether files that differ are overwritten.
    const auto replace = dialogs.confirmRestore(plan);
    if (!replace) return;
    const RestoreOutcome outcome = applyRestore(plan, *replace);
    // The settings are taken over only when every file came back, so a restore that stopped
    // halfway leaves the program as it was but for the files written.
    const auto settings = plan.settings();
    const bool adopt = outcome.complete() && settings;
    if (adopt)
        adoptSettings(st, *settings, interfaceLanguage_);
    else if (outcome.written > 0)
        changeLanguage(st, st.langu); // own spreads may have come: the catalogue shows them
    // The callback runs whenever something changed, even when the restore stopped: two of five
    // files written before a failure call it with false, then RestoreStopped is shown.
    if ((adopt || outcome.written > 0) && restored_) restored_(adopt);
    if (!outcome.complete()) {
        dialogs.showMessage(st.text(Text::RestoreStopped) + u'\n' +
                            QDir::toNativeSeparators(outcome.failedPath) +
                            (outcome.reason.isEmpty() ? QString() : u'\n' + outcome.reason));
        return;
    }
    // The done text's placeholder gets the number of files written.
    dialogs.showMessage(st.text(Text::RestoreDone).arg(outcome.written));
}

} // namespace core
