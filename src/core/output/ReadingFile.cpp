#include "ReadingFile.h"

#include "core/deck/CardNumbers.h"
#include "core/util/Log.h"
#include "core/util/TextFiles.h"

#include <QStringDecoder>

#include <array>

namespace core {
namespace {

const QString crlf = QStringLiteral("\r\n");

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A whole decimal number with an optional sign, nothing around it.
std::optional<int> wholeNumber(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    if (i == text.size()) return std::nullopt;
    for (qsizetype k = i; k < text.size(); ++k)
        if (text[k] < u'0' || text[k] > u'9') return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// The text before the first comma, or the whole line when it has none.
QStringView firstField(QStringView line) {
    const qsizetype comma = line.indexOf(u',');
    return comma < 0 ? line : line.first(comma);
}

std::optional<int> cardNumber(QStringView line) {
    const auto number = wholeNumber(firstField(line));
    if (!number || *number < 0 || *number >= MaxCards) return std::nullopt;
    return number;
}

// Line ends of any kind become CR LF.
QString withCrLf(QString text) {
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), crlf);
    return text;
}

} // namespace

QString SlashesToDots(QString text) {
    text.replace(u'/', u'.');
    text.replace(u'\\', u'.');
    return text;
}

QString defaultReadingName(const QString& shortDate, const QString& spreadName,
                           const QString& extraCardDeck) {
    const QString middle = extraCardDeck.isEmpty()
                               ? QStringLiteral(" - ")
                               : QStringLiteral(" -") + extraCardDeck + QStringLiteral("- ");
    // The spread's name comes from a language pack and may hold a slash too: the name offered
    // is always a plain file name.
    return SlashesToDots(SlashesToDots(shortDate) + middle + spreadName);
}

QStringList readingFileLines(const ReadingRecord& r) {
    QStringList lines;
    lines << QString::number(r.positionCount) << r.spread << r.deck;
    lines << QString::number(r.cardsInPlay) + u',' + flag(r.majorOnly) + u',' +
                 flag(r.useReversed) + u',' + flag(r.thalmerStyle) + u',' + flag(r.strength11);
    for (const ReadingCard& card : r.row) {
        bool laid = false;
        for (const ReadingCard& placed : r.positions)
            laid = laid || placed.number == card.number;
        lines << QString::number(card.number) + u',' + flag(card.reversed) + u',' + flag(!laid);
    }
    for (const ReadingCard& placed : r.positions)
        lines << QString::number(placed.number) + u',' + flag(placed.reversed);
    if (!r.comment.isEmpty()) lines << withCrLf(r.comment);
    return lines;
}

WriteOutcome writeReadingFile(const QString& path, const ReadingRecord& reading) {
    return writeTextLines(path, readingFileLines(reading));
}

Result<QStringList> readingLinesFromBytes(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    // Line breaks are single bytes that never occur inside a UTF-8 sequence, so the lines are
    // cut before they are decoded, each on its own.
    QStringList lines;
    int damaged = 0; // the first name line with invalid bytes
    const auto take = [&](QByteArrayView raw) {
        QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = strict.decode(raw);
        if (strict.hasError()) {
            // The spread's and the deck's names must be read exactly; anywhere else a bad byte
            // becomes a replacement character (a number with one is no number, and a comment
            // keeps the rest of its text).
            if (!damaged && (lines.size() == 1 || lines.size() == 2))
                damaged = int(lines.size()) + 1;
            line = QString::fromUtf8(raw);
        }
        lines << trimControls(line);
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char c = view[i];
        if (c != '\r' && c != '\n') continue;
        take(view.sliced(start, i - start));
        if (c == '\r' && i + 1 < view.size() && view[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < view.size()) take(view.sliced(start));
    if (damaged) return Failure::damaged(QString(), damaged, QStringLiteral("a name is not UTF-8"));
    return lines;
}

Result<QStringList> readReadingLines(const QString& path) {
    const auto bytes = readFileBytes(path, TextLimit::ReadingFile);
    if (!bytes) return bytes.failure();
    auto lines = readingLinesFromBytes(*bytes);
    if (!lines) return logged(lines.failure().at(path));
    return lines;
}

namespace {

Failure damagedAt(int line, const char* what) {
    return Failure::damaged(QString(), line, QString::fromLatin1(what));
}
Failure endsEarly() {
    return {Failure::Kind::EndsEarly, QString(), QString(), 0};
}

} // namespace

Result<ReadingRecord> parseReadingHead(const QStringList& lines) {
    if (lines.size() < 4) return endsEarly();
    ReadingRecord r;
    const auto count = wholeNumber(lines[0]);
    if (!count) return damagedAt(1, "the count of positions is no number");
    r.positionCount = *count;
    r.spread = lines[1];
    r.deck = lines[2];
    if (!isPlainName(r.spread)) return damagedAt(2, "the spread's name is no plain name");
    if (!isPlainName(r.deck)) return damagedAt(3, "the deck's name is no plain name");

    // C, then one field at a time; the fourth flag is the rest of the line.
    const QStringList fields = lines[3].split(u',');
    const auto cards = wholeNumber(fields[0]);
    if (!cards || *cards < 0 || *cards > MaxCards)
        return damagedAt(4, "the count of cards in play is not one of 0 to 79");
    r.cardsInPlay = *cards;
    const auto isOn = [](const QString& field) { return field == QLatin1String("1"); };
    r.majorOnly = isOn(fields.value(1));
    r.useReversed = isOn(fields.value(2));
    r.thalmerStyle = isOn(fields.value(3));
    r.strength11 = fields.size() > 4 && isOn(fields.mid(4).join(u','));
    return r;
}

Outcome parseReadingBody(const QStringList& lines, ReadingRecord& r) {
    const int c = r.cardsInPlay;
    const int positions = r.positionCount;
    if (c < 0 || c > MaxCards)
        return damagedAt(4, "the count of cards in play is not one of 0 to 79");
    if (positions < 0 || positions > MaxCards)
        return damagedAt(1, "the count of positions is not one of 0 to 79");
    if (lines.size() < 4 + qsizetype(c) + positions) return endsEarly();

    QList<ReadingCard> row;
    std::array<bool, MaxCards> inPlay{};
    for (int k = 0; k < c; ++k) {
        const QString& line = lines[4 + k];
        const auto number = cardNumber(line);
        if (!number) return damagedAt(5 + k, "no card number of 0 to 78");
        if (inPlay[*number]) return damagedAt(5 + k, "a card twice in the row");
        inPlay[*number] = true;
        row.append({*number, line.split(u',').value(1) == QLatin1String("1")});
    }

    QList<ReadingCard> placed;
    for (int k = 0; k < positions; ++k) {
        const QString& line = lines[4 + c + k];
        const auto number = cardNumber(line);
        if (!number) return damagedAt(5 + c + k, "no card number of 0 to 78");
        // A card that is not in play is laid from the slot just past the row; with 79 cards in
        // play there is none, and every card is in play in a sound file anyway.
        if (!inPlay[*number] && c >= MaxCards)
            return damagedAt(5 + c + k, "a laid card that is not in play");
        const qsizetype comma = line.indexOf(u',');
        placed.append({*number, comma >= 0 && line.mid(comma + 1, 1) == QLatin1String("1")});
    }

    QString comment;
    for (qsizetype i = 4 + c + positions; i < lines.size(); ++i)
        comment += lines[i] + crlf;

    r.row = row;
    r.positions = placed;
    r.comment = comment;
    return {};
}

} // namespace core
