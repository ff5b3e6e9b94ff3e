#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace core {

class ProgramFolders;

// What of the program's folders is the user's own: saved readings, meaning texts saved for a deck
// or as a language's default, spreads made in the editor, and the settings. In an archive each
// file goes by the path it has under the folder the program writes into:
//   Saved/<sub-folders>/<name>.reading
//   Spreads/<name>.spread
//   Pics/<deck>/<n>.txt, Pics/<deck>/<n>r.txt
//   Langs/<language>/Texts/<n>.txt, Langs/<language>/Texts/<n>r.txt
//   Settings/Tarot.reg              the settings file's text
enum class UserFileKind { Reading, Spread, DeckMeaning, PackMeaning, Settings };

struct UserFile {
    UserFileKind kind = UserFileKind::Reading;
    QString archiveName; // "Saved/2024/31.12.2024 - Celtic Cross.reading"
    QString path;        // where it lies
};

// The user's files as they lie now in the folder the program writes into, readings first; the
// settings are not files there and come separately. A copy of the program kept in its own
// folder stores every meaning text there, its own shipped texts included.
QList<UserFile> collectUserData(const ProgramFolders& folders);

// The name the settings go by in an archive.
QString settingsArchiveName();

// The most bytes a file of each kind may hold to be kept or restored.
qint64 userFileLimit(UserFileKind kind);

// What a name in an archive stands for, and where it would be restored: the file of that name
// under the folder the program writes into. Nothing when the name is none of the user's data
// (a name of another shape, a folder, a meaning of a card that does not exist).
std::optional<UserFile> userFileForArchiveName(const QString& name, const ProgramFolders& folders);

} // namespace core
