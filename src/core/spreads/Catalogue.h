#pragma once

#include <QString>
#include <QStringList>

namespace core {

struct ProgramState;

// The internal names of the spreads in one folder (files ending ".spread" in any letter case),
// in the order the folder lists them.
QStringList spreadNamesIn(const QString& folder);
// Builds the catalogue: the language's spreads, then the common ones (without the seven built-in
// English names), in display order.
QStringList buildCatalogue(const QString& tarotDir, const QString& langu);
// Puts the catalogue into display order: the ellipse, relationship, question and chakra spreads
// first, then the rest sorted by the user's collation, ignoring letter case.
QStringList ArrangeSpreads(QStringList spreads);
// The name shown for a spread.
QString GiveSpreadName(const ProgramState& state, const QString& innerName);
// A report name made of the tick count, e.g. "report1234567".
QString UnicName(quint32 tickCount);

// The spread file that a name stands for: the common folder's, else the language's. Empty when
// the name is not a plain file name or neither file exists.
QString spreadFilePath(const QString& tarotDir, const QString& langu, const QString& name);

// Reads a spread into the parser and lays it out for a main window of outer width `windowWidth`.
// False when the file is missing or damaged; what was read up to the damage stays.
bool ParseSpread(ProgramState& state, const QString& sprName, int windowWidth);
// Writes the spread into the common folder; false when it cannot be written.
bool SaveLayout(const ProgramState& state, const class TSpreadParser& spp, const QString& sprname,
                int windowWidth);

} // namespace core
