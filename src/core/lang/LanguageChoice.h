#pragma once

#include <QString>
#include <QStringList>

namespace core {

class ProgramFolders;

// The entries of the Langs folder, files and folders alike, without any name that begins with
// ".", in the order the file system lists them. Empty when the folder is missing.
QStringList languageEntries(const ProgramFolders& folders);

} // namespace core
