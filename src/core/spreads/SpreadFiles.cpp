/*
 * Loads and saves spread files. readSpread finds the file through ProgramFolders, reads its bytes
 * under the spread size limit, drops a UTF-8 byte order mark, decodes UTF-8, splits the text into
 * lines and hands them to Spread::readLines, logging every failure with the file's path.
 * ParseSpread adds the layout for the window. SaveLayout turns the spread back into lines for
 * writeSpreadFile, which writes them to the path spreadForWriting gives.
 */
#include "SpreadFiles.h"

#include "core/spreads/Spread.h"
#include "core/util/Log.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace core {

Outcome readSpread(Spread& spp, const ProgramFolders& folders, const QString& language,
                   const QString& sprName, const Position& unread) {
    const QString path = folders.spreadFileInAnyLanguage(language, sprName);
    if (path.isEmpty())
        return logged({Failure::Kind::Missing, sprName, QStringLiteral("no such spread"), 0});
    // A file far beyond any real spread is damage, refused before it is read.
    auto read = readFileBytes(path, TextLimit::SpreadFile);
    if (!read) return read.failure();
    QByteArray bytes = *read;
    // Without this the three mark bytes would stand before the count on the first line, and that
    // line would not parse as a number.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QStringList lines = splitLines(decoder.decode(bytes));
    if (decoder.hasError()) {
        // The first line that does not decode cleanly is the damaged one.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QChar::ReplacementCharacter))
                return logged(Failure::damaged(path, int(i + 1), QStringLiteral("not UTF-8")));
        return logged(Failure::damaged(path, 0, QStringLiteral("not UTF-8")));
    }
    if (const Outcome parsed = spp.readLines(lines, unread); !parsed)
        return logged(parsed.failure().at(path));
    return {};
}

Outcome ParseSpread(Spread& spp, const ProgramFolders& folders, const QString& language,
                    const QString& sprName, int windowWidth, int cardWidth) {
    if (Outcome read = readSpread(spp, folders, language, sprName); !read) return read;
    // Layout runs only after a complete read; on failure the positions read so far stay in file
    // coordinates.
    spp.layOut(windowWidth, cardWidth);
    return {};
}

WriteOutcome SaveLayout(const ProgramFolders& folders, const Spread& spp, const QString& sprname,
                        int windowWidth) {
    return writeSpreadFile(folders, sprname, spp.fileLines(windowWidth));
}

WriteOutcome writeSpreadFile(const ProgramFolders& folders, const QString& sprname,
                             const QStringList& lines) {
    const QString path = folders.spreadForWriting(sprname);
    if (path.isEmpty()) return logged(Failure::notWritten(sprname, QString()));
    // The program's own Spreads folder must be there; a per-user one is made when needed.
    if (!folders.userDir().isEmpty()) QDir().mkpath(QFileInfo(path).path());
    return writeTextLines(path, lines);
}

} // namespace core
