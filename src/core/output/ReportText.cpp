#include "ReportText.h"

#include "core/deck/CardFiles.h"
#include "core/output/ReadingFile.h"
#include "core/output/ReportRequest.h"

#include <QDir>
#include <QFileInfo>

namespace core {

QString positionTitle(const Spread& spp, int i, TitleStyle style) {
    return spp.positionTitle(i, style == TitleStyle::Page ? QStringLiteral(" ") : QString());
}

QString cardName(const ReportRequest& r, int i) {
    const int card = r.spp.laid[i].card;
    QString name = card >= 0 && card < MaxCards ? r.CdTitle[card] : QString();
    if (r.spp.laid[i].reversed)
        name += QStringLiteral(" (") + r.reversedWord + QStringLiteral(") ");
    return name;
}

QString positionMeaning(const ReportRequest& r, int i) {
    return LoadMeaningText(r.folders, r.DeskName, r.langu, r.spp.laid[i].card,
                           r.spp.laid[i].reversed);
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
