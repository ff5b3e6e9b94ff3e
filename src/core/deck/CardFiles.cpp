#include "CardFiles.h"

#include "core/app/ProgramState.h"
#include "core/util/TextFiles.h"

#include <QFileInfo>

namespace core {

QString deckFolder(const QString& tarotDir, const QString& deck) {
    if (!isPlainName(deck)) return QString();
    return tarotDir + QStringLiteral("/Pics/") + deck + u'/';
}

QString cardPicturePath(const QString& tarotDir, const QString& deck, int n) {
    const QString folder = deckFolder(tarotDir, deck);
    return folder.isEmpty() ? QString() : folder + QString::number(n) + QStringLiteral(".jpg");
}

int extraCardCount(const QString& tarotDir, const QString& deck) {
    const QString path = cardPicturePath(tarotDir, deck, 78);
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

QString LoadMeaningText(const ProgramState& state, int n, bool reversed) {
    const QString ending = reversed ? QStringLiteral("r.txt") : QStringLiteral(".txt");
    const QString file = QString::number(n) + ending;
    QString text;
    const QString deck = deckFolder(state.TarotDir, state.DeskName);
    if (!deck.isEmpty() && QFileInfo::exists(deck + file)) text = readMeaningFile(deck + file);
    if (text.isEmpty()) {
        QString path;
        if (isPlainName(state.langu))
            path = state.TarotDir + QStringLiteral("/Langs/") + state.langu +
                   QStringLiteral("/Texts/") + file;
        if (path.isEmpty() || !QFileInfo::exists(path))
            path = state.TarotDir + QStringLiteral("/Langs/English/Texts/") + file;
        if (QFileInfo::exists(path)) text = readMeaningFile(path);
    }
    return text;
}

QImage reversedImage(const QImage& picture) {
    // A turn by 180 degrees is both flips at once (not a mirror).
    return picture.mirrored(true, true);
}

} // namespace core
