#include "JournalCsv.h"

#include "core/journal/JournalLabels.h"
#include "core/util/TextFiles.h"

#include <QDir>

namespace core {
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList journalCsvLines(const QList<JournalEntry>& entries, const QList<int>& shown,
                            const JournalLabels& labels) {
    const InterfaceTexts& texts = labels.texts();
    const auto line = [](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << csvField(f);
        return quoted.join(u',');
    };
    QStringList lines;
    lines << line({texts.text(Text::JournalDateColumn), texts.text(Text::JournalSpreadColumn),
                   texts.text(Text::JournalDeckColumn), texts.text(Text::JournalCardsColumn),
                   texts.text(Text::JournalCardsLaidColumn), texts.text(Text::JournalCommentColumn),
                   texts.text(Text::JournalFileColumn)});
    for (int index : shown) {
        const JournalEntry& e = entries[index];
        const QString date = e.savedAt().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString file = QDir::toNativeSeparators(e.path);
        if (!e.readable()) {
            lines << line(
                {date, QString(), QString(), QString(), QString(), labels.problemText(e), file});
            continue;
        }
        QStringList cards;
        for (const ReadingCard& card : e.positions)
            cards << labels.laidCard(e, card);
        QStringList comment = splitLines(e.comment);
        for (QString& l : comment)
            l = l.trimmed();
        comment.removeAll(QString());
        lines << line({date, labels.spreadName(e.spread), e.deck,
                       QString::number(e.positions.size()), cards.join(QStringLiteral("; ")),
                       comment.join(QStringLiteral(" / ")), file});
    }
    return lines;
}

} // namespace core
