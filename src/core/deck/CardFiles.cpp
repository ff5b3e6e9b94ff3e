#include "CardFiles.h"

#include "core/deck/CardNumbers.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QFileInfo>

namespace core {

int extraCardCount(const ProgramFolders& folders, const QString& deck) {
    const QString path = folders.cardPicture(deck, ExtraCard);
    return !path.isEmpty() && QFileInfo::exists(path) ? 1 : 0;
}

QString readMeaningFile(const QString& path) {
    const auto lines = readTextLines(path, TextLimit::MeaningText);
    if (!lines) return QString();
    QString text;
    for (const QString& line : *lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString LoadMeaningText(const ProgramFolders& folders, const QString& deck, const QString& language,
                        int n, bool reversed) {
    QString text;
    const QString own = folders.deckMeaning(deck, n, reversed);
    if (!own.isEmpty() && QFileInfo::exists(own)) text = readMeaningFile(own);
    if (text.isEmpty()) {
        const QString path = folders.packMeaning(language, n, reversed);
        if (QFileInfo::exists(path)) text = readMeaningFile(path);
    }
    return text;
}

QImage reversedImage(const QImage& picture) {
    // A turn by 180 degrees is both flips at once (not a mirror).
    return picture.mirrored(true, true);
}

} // namespace core
