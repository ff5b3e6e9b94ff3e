#pragma once

#include "core/util/Outcome.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace core {

// How a file is kept. A scratch file (a report picture, made afresh under a new name for every
// report) is written straight to its name and not waited for on its way to the disk.
enum class FileKind { Kept, Scratch };

// The one way the program writes a file, whole or not at all. `produce` writes the content into
// the device, a temporary file beside `path`, and says whether it could. The content is flushed
// and checked for errors before the temporary file takes the place of the old one (a full disk
// may show only in that flush), so on any failure the old file stays as it was and the temporary
// file is removed. A scratch file that fails is removed.
WriteOutcome writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& produce,
                            FileKind kind = FileKind::Kept);
WriteOutcome writeWholeFile(const QString& path, QByteArrayView bytes);

// Removes from `folder` the temporary files of writes that never finished (the program was
// killed in the middle): a file of one of the kinds the program writes with six random letters
// of both cases appended, such as "28.txt.APVEdR". Returns how many were removed.
int removeUnfinishedWrites(const QString& folder);

} // namespace core
