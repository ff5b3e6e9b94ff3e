#pragma once

#include "core/util/FileWriter.h"
#include "core/util/TextLimits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// Splits decoded text into lines at CR LF, CR or LF. A final line break does not start a further
// empty line.
QStringList splitLines(const QString& text);

// Decodes UTF-8 (a leading byte order mark is skipped) and splits the lines. Invalid sequences
// become replacement characters; they never stop the reading.
QStringList decodeLines(const QByteArray& bytes);

// The bytes of a regular file of at most `maxBytes` (a TextLimit); a failure (logged) when it is
// missing, cannot be read, is larger, or is no regular file (a pipe, a device, a folder). The
// size is checked before reading, and the read stops past the limit as well (a file that grows,
// or one that reports no size).
Result<QByteArray> readFileBytes(const QString& path, qint64 maxBytes);

// Whether `path` is a file no larger than `maxBytes`, judged by its size alone.
bool isFileWithin(const QString& path, qint64 maxBytes);

// Reads a text file of at most `maxBytes` into lines; a failure as readFileBytes gives it.
Result<QStringList> readTextLines(const QString& path, qint64 maxBytes);

// The lines as UTF-8 with a byte order mark, CR LF after every line, the last included.
QByteArray textFileBytes(const QStringList& lines);
// Writes the lines as a text file, through the program's one writer: the old file is replaced
// only when the new one has been written completely.
WriteOutcome writeTextLines(const QString& path, const QStringList& lines);

// The text on one line: every line break in it (CR LF, CR, LF, and the Unicode line and paragraph
// separators) becomes a blank.
QString oneLine(QString text);

// Removes blanks and control characters (code points up to 32) at both ends.
QString trimControls(const QString& text);

// `path` with ".<extension>" added unless its name ends in it already (in any letter case).
QString withExtension(const QString& path, const QString& extension);

// A name that arrived from outside (a deck, spread or language name) is used only as a plain file
// or folder name: no path separators, no "." or "..", nothing empty.
bool isPlainName(const QString& name);

// The names of the entries (files and folders) of a folder that do not begin with ".", in the
// order the file system lists them.
QStringList visibleEntries(const QString& folder);

} // namespace core
