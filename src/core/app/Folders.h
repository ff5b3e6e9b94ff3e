#pragma once

#include <QString>

namespace core {

// Creates Saved and Temp in the program folder when missing; a failure is left silent.
void createWorkFolders(const QString& tarotDir);
// The folder the open and save dialogs start in: Saved when it exists, else the program folder.
QString dialogStartFolder(const QString& tarotDir);
// Deletes the files in Temp; sub-folders and files that cannot be deleted stay.
void emptyTempFolder(const QString& tarotDir);

} // namespace core
