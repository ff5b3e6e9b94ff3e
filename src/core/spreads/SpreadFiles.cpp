#include "SpreadFiles.h"

#include "core/spreads/TSpreadParser.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace core {

bool readSpread(TSpreadParser& spp, const ProgramFolders& folders, const QString& language,
                const QString& sprName) {
    const QString path = folders.spreadFileInAnyLanguage(language, sprName);
    if (path.isEmpty()) return false;
    // A file far beyond any real spread is damage, refused before it is read.
    auto read = readFileBytes(path, TextLimit::SpreadFile);
    if (!read) return false;
    QByteArray bytes = *read;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return false;
    return spp.readLines(splitLines(text));
}

bool ParseSpread(TSpreadParser& spp, const ProgramFolders& folders, const QString& language,
                 const QString& sprName, int windowWidth, int cardWidth) {
    if (!readSpread(spp, folders, language, sprName)) return false;
    return spp.layOut(windowWidth, cardWidth);
}

WriteOutcome SaveLayout(const ProgramFolders& folders, const TSpreadParser& spp,
                        const QString& sprname, int windowWidth) {
    return writeSpreadFile(folders, sprname, spp.fileLines(windowWidth));
}

WriteOutcome writeSpreadFile(const ProgramFolders& folders, const QString& sprname,
                             const QStringList& lines) {
    const QString path = folders.spreadForWriting(sprname);
    if (path.isEmpty()) return WriteOutcome::failed(sprname, QString());
    // The program's own Spreads folder must be there; a per-user one is made when needed.
    if (!folders.userDir().isEmpty()) QDir().mkpath(QFileInfo(path).path());
    return writeTextLines(path, lines);
}

} // namespace core
