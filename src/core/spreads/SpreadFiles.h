#pragma once

#include "core/spreads/Spread.h"
#include "core/util/FileWriter.h"

#include <QString>
#include <QStringList>

namespace core {

class ProgramFolders;

// A spread is read from the common folder, else the language's, else another language's.
//
// Reads a spread and lays it out for a main window of outer width `windowWidth`
// with positions `cardWidth` wide. A failure (logged) when the file is missing or damaged; what
// was read up to the damage stays.
Outcome ParseSpread(Spread& spp, const ProgramFolders& folders, const QString& language,
                    const QString& sprName, int windowWidth, int cardWidth);
// Reads a spread in file coordinates, without laying it out. A failure (logged)
// when the file is missing or damaged; what was read up to the damage stays, the positions not
// read as `unread`.
Outcome readSpread(Spread& spp, const ProgramFolders& folders, const QString& language,
                   const QString& sprName, const Position& unread = Spread::unreadPosition());
// Writes the spread into the common folder.
WriteOutcome SaveLayout(const ProgramFolders& folders, const Spread& spp, const QString& sprname,
                        int windowWidth);
// Writes the lines of a spread file into the common folder. The old file is replaced only when
// the new one is complete.
WriteOutcome writeSpreadFile(const ProgramFolders& folders, const QString& sprname,
                             const QStringList& lines);

} // namespace core
