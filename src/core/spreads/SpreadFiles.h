#pragma once

#include "core/util/FileWriter.h"

#include <QString>
#include <QStringList>

namespace core {

class ProgramFolders;
class TSpreadParser;

// A spread is read from the common folder, else the language's, else another language's.
//
// Reads a spread into the parser and lays it out for a main window of outer width `windowWidth`
// with positions `cardWidth` wide. A failure (logged) when the file is missing or damaged; what
// was read up to the damage stays.
Outcome ParseSpread(TSpreadParser& spp, const ProgramFolders& folders, const QString& language,
                    const QString& sprName, int windowWidth, int cardWidth);
// Reads a spread into the parser in file coordinates, without laying it out. A failure (logged)
// when the file is missing or damaged; what was read up to the damage stays.
Outcome readSpread(TSpreadParser& spp, const ProgramFolders& folders, const QString& language,
                   const QString& sprName);
// Writes the spread into the common folder.
WriteOutcome SaveLayout(const ProgramFolders& folders, const TSpreadParser& spp,
                        const QString& sprname, int windowWidth);
// Writes the lines of a spread file into the common folder. The old file is replaced only when
// the new one is complete.
WriteOutcome writeSpreadFile(const ProgramFolders& folders, const QString& sprname,
                             const QStringList& lines);

} // namespace core
