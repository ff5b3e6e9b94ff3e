// Replacing one object of a compiled help file (an ITSF archive) in place.
#pragma once

#include <QByteArray>
#include <QString>

namespace helpindex {

// Replaces the object `name` (for example "/$FIftiMain") of the archive held in `archive` by
// `data`: the data is stored uncompressed after everything else and the object's directory
// entry points there; the old copy stays unused. False, with a reason in `error`, when the
// archive is not one the function understands, lacks the object, or the entry does not fit.
bool replaceObject(QByteArray& archive, const QByteArray& name, const QByteArray& data,
                   QString& error);

} // namespace helpindex
