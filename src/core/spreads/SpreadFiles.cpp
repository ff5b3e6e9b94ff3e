#include "SpreadFiles.h"

#include "core/spreads/TSpreadParser.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace core {

bool readSpread(TSpreadParser& spp, const ProgramFolders& folders, const QString& language,
                const QString& sprName) {
    const QString path = folders.spreadFile(language, sprName);
    if (path.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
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

bool SaveLayout(const ProgramFolders& folders, const TSpreadParser& spp, const QString& sprname,
                int windowWidth) {
    return writeSpreadFile(folders, sprname, spp.fileLines(windowWidth));
}

bool writeSpreadFile(const ProgramFolders& folders, const QString& sprname,
                     const QStringList& lines) {
    const QString path = folders.commonSpreadFile(sprname);
    if (path.isEmpty() || !QFileInfo(folders.spreads()).isDir()) return false;
    return writeTextLines(path, lines);
}

} // namespace core
