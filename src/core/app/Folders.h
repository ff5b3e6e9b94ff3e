#pragma once

#include <QString>

namespace core {

class ProgramFolders;

// Creates Saved and Temp when missing; a failure is left silent.
void createWorkFolders(const ProgramFolders& folders);
// The folder the open and save dialogs start in: Saved when it exists, else the program folder.
QString dialogStartFolder(const ProgramFolders& folders);
// Removes the temporary files that saves cut short (the program was killed) left beside the
// files they were to replace: in the folders the program writes into, and beside the settings
// file `settingsFile` (empty when the settings are kept elsewhere).
void removeUnfinishedSaves(const ProgramFolders& folders, const QString& settingsFile);
// Deletes the files in Temp; sub-folders, the marks of report folders in use and files that
// cannot be deleted stay.
void emptyTempFolder(const ProgramFolders& folders);

} // namespace core
