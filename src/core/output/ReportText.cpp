#include "ReportText.h"

#include "core/deck/CardFiles.h"
#include "core/output/ReadingFile.h"
#include "core/output/ReportRequest.h"

#include <QDir>
#include <QFileInfo>

namespace core {

QString positionTitle(const TSpreadParser& spp, int i, TitleStyle style) {
    const QString& explanation = spp.CdExplain[i];
    if (!spp.CdSign[i])
        return QString::number(i + 1 - spp.CdCountSign) + QStringLiteral(". ") + explanation;
    if (spp.CdCountSign == 1) return explanation;
    const QString gap = style == TitleStyle::Page ? QStringLiteral(" ") : QString();
    return explanation + gap + QString::number(i + 1);
}

QString cardName(const ReportRequest& r, int i) {
    const int card = r.spp.CdCard[i];
    QString name = card >= 0 && card < MaxCards ? r.CdTitle[card] : QString();
    if (r.spp.CdReversed[i]) name += QStringLiteral(" (") + r.reversedWord + QStringLiteral(") ");
    return name;
}

QString positionMeaning(const ReportRequest& r, int i) {
    return LoadMeaningText(r.folders, r.DeskName, r.langu, r.spp.CdCard[i], r.spp.CdReversed[i]);
}

QString keptReportPath(const ReportRequest& r, const QString& folder, const QString& extension) {
    if (!QDir().mkpath(folder)) return QString();
    // The display name comes from a language pack: it never reaches outside the folder.
    const QString base =
        defaultReadingName(r.today, r.spreadTitle, r.extraCardDeck ? r.DeskName : QString());
    const QString ending = extension.isEmpty() ? QString() : u'.' + extension;
    QString path = folder + u'/' + base + ending;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + u'/' + base + QStringLiteral(" (%1)").arg(n) + ending;
    return path;
}

} // namespace core
