#pragma once

#include <QString>
#include <QStringList>

namespace core {

class InterfaceTexts;
class ProgramFolders;

// The internal names of the spreads in one folder (files ending ".spread" in any letter case),
// in the order the folder lists them.
QStringList spreadNamesIn(const QString& folder);
// Builds the catalogue: the language's spreads, then the common ones (without the shipped
// spreads' names, "7 chakras" apart), in display order.
QStringList buildCatalogue(const ProgramFolders& folders, const QString& language);
// Puts the catalogue into display order: the ellipse, relationship, question and chakra spreads
// first, then the rest sorted by the user's collation, ignoring letter case.
QStringList ArrangeSpreads(QStringList spreads);
// The name shown for a spread: a shipped spread's name from the pack, any other as it is.
QString GiveSpreadName(const InterfaceTexts& texts, const QString& innerName);
// The catalogue entries whose file is there now, in the language's folder or the common one:
// the spreads the selection dialog offers.
QStringList offeredSpreads(const QStringList& catalogue, const ProgramFolders& folders,
                           const QString& language);
// The spread a name from outside (a reading file, the spread on the table after a change of
// language) stands for, looked for in this order: a catalogue entry, letter case ignored; a
// catalogue entry shown under that name in the current pack; the English name of a built-in the
// Russian folder keeps under its Russian name, or the other way round; a spread file of that name
// in any language's folder. Empty when none of them is there.
QString resolveSpreadName(const QString& name, const QStringList& catalogue,
                          const InterfaceTexts& texts, const ProgramFolders& folders,
                          const QString& language);
// A report name made of the tick count, e.g. "report1234567".
QString UnicName(quint32 tickCount);

} // namespace core
