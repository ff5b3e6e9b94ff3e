#pragma once

#include <QString>
#include <QStringList>

namespace core {

class InterfaceTexts;
class ProgramFolders;

// The internal names of the spreads in one folder (files ending ".spread" in any letter case),
// in the order the folder lists them.
QStringList spreadNamesIn(const QString& folder);
// Builds the catalogue: the language's spreads, then the common ones (without the seven built-in
// English names), in display order.
QStringList buildCatalogue(const ProgramFolders& folders, const QString& language);
// Puts the catalogue into display order: the ellipse, relationship, question and chakra spreads
// first, then the rest sorted by the user's collation, ignoring letter case.
QStringList ArrangeSpreads(QStringList spreads);
// The name shown for a spread.
QString GiveSpreadName(const InterfaceTexts& texts, const QString& innerName);
// A report name made of the tick count, e.g. "report1234567".
QString UnicName(quint32 tickCount);

} // namespace core
