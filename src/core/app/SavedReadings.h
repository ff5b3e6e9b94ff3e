#pragma once

#include "core/output/ReadingFile.h"

#include <QString>

#include <functional>

namespace core {

struct ProgramState;
class TableDialogs;
class TableOperations;

// Saving the reading on the table to a reading file with a comment, and opening a saved reading
// again: the same spread, deck and row, every laid card face up, the comment beside the table.
class SavedReadings {
public:
    // `today` gives today's date in the user's short date format.
    SavedReadings(const ProgramState& state, TableOperations& operations, TableDialogs& dialogs,
                  std::function<QString()> today);

    // Asks for a comment and a file name, then writes the reading on the table to the file.
    void save();
    // Asks for a file and lays its reading on the table.
    void open();

    // Opens the reading file at `path`. The whole file is read and checked first: a damaged or
    // refused file is reported and leaves the table and the options as they were. True when the
    // reading was laid on the table.
    bool openReading(const QString& path);

    // The reading on the table as a reading file holds it.
    static ReadingRecord currentReading(const ProgramState& state, const QString& comment);

private:
    const ProgramState& st;
    TableOperations& ops;
    TableDialogs& dialogs;
    std::function<QString()> today_;
};

} // namespace core
