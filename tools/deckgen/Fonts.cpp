/*
 * Registers the DejaVu serif and sans files with Qt's font database and keeps the chosen family
 * names in two file-local strings. serifFont and sansFont build every font from those strings, so
 * loadFonts must run before either is used.
 */
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace deckgen {

namespace {

QString serifFamily;
QString sansFamily;

// Registers one font file and returns its family, or an empty string.
QString addFontFile(const QString& path) {
    if (!QFile::exists(path)) return QString();
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) return QString();
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

// Every file in the list is registered, even after a family has been found, so the bold face is
// loaded too. The first non-empty family that a file reports is kept.
QString pickFamily(const QStringList& files, const QString& wanted) {
    QString family;
    for (const QString& file : files) {
        const QString f = addFontFile(file);
        if (family.isEmpty()) family = f;
    }
    // Falls back first to an installed family with the wanted name, then to the application's
    // default font, which needs the QGuiApplication to exist.
    if (family.isEmpty() && QFontDatabase::families().contains(wanted)) family = wanted;
    if (family.isEmpty()) family = QGuiApplication::font().family();
    return family;
}

QFont makeFont(const QString& family, qreal pixelSize, bool bold) {
    QFont font(family);
    // The size is rounded to whole pixels with a floor of 1, so 0.4 gives 1 and 12.6 gives 13.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace

void loadFonts() {
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    serifFamily = pickFamily(
        {dir + QStringLiteral("DejaVuSerif.ttf"), dir + QStringLiteral("DejaVuSerif-Bold.ttf")},
        QStringLiteral("DejaVu Serif"));
    sansFamily = pickFamily(
        {dir + QStringLiteral("DejaVuSans.ttf"), dir + QStringLiteral("DejaVuSans-Bold.ttf")},
        QStringLiteral("DejaVu Sans"));
}

QFont serifFont(qreal pixelSize, bool bold) {
    return makeFont(serifFamily, pixelSize, bold);
}

QFont sansFont(qreal pixelSize, bool bold) {
    return makeFont(sansFamily, pixelSize, bold);
}

} // namespace deckgen
