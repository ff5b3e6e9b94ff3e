#pragma once

#include <QString>

namespace core {

class ProgramFolders;

// Creates Saved and Temp when missing; a failure is left silent.
void createWorkFolders(const ProgramFolders& folders);
// The folder the open and save dialogs start in: Saved when it exists, else the program folder.
QString dialogStartFolder(const ProgramFolders& folders);
// Deletes the files in Temp; sub-folders, the marks of report folders in use and files that
// cannot be deleted stay.
void emptyTempFolder(const ProgramFolders& folders);

} // namespace core
