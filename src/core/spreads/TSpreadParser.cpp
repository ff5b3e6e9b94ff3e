/*
 * Holds one spread's positions in fixed arrays of MaxPositions entries and converts them between
 * spread file lines and table coordinates. readLines fills coordinates, explanations and
 * significator flags from the lines. placement and layOut turn file coordinates into table
 * coordinates for a window width, and fileLines writes the positions back as lines. readLines only
 * adds to CdCountSign, which the two reset methods set to zero, so one of them runs before each
 * read.
 */
#include "TSpreadParser.h"

#include "core/util/Rounding.h"
#include "core/util/TextFiles.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

// An optionally signed decimal integer with optional blanks in front and nothing else around it.
std::optional<qint32> parseNumber(const QString& field, qint64 limit) {
    qsizetype i = 0;
    while (i < field.size() && field[i] == u' ')
        ++i;
    QStringView rest = QStringView(field).mid(i);
    if (rest.isEmpty()) return std::nullopt;
    qsizetype k = 0;
    // Blanks are skipped only in front: "  -12" gives -12, but "12 " and a lone "+" give no
    // number.
    if (rest[0] == u'-' || rest[0] == u'+') k = 1;
    if (k >= rest.size()) return std::nullopt;
    qint64 value = 0;
    for (; k < rest.size(); ++k) {
        const QChar c = rest[k];
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after every digit, so a long digit string cannot overflow; the sign is applied
        // last, so -limit is accepted too.
        if (value > limit) return std::nullopt;
    }
    if (rest[0] == u'-') value = -value;
    return static_cast<qint32>(value);
}

// The text before the next comma; empty when there is no comma.
QString fieldBefore(const QString& s) {
    const qsizetype pos = s.indexOf(u',');
    return pos < 0 ? QString() : s.left(pos);
}

// The text after the next comma; empty when there is no comma.
QString afterField(const QString& s) {
    const qsizetype pos = s.indexOf(u',');
    return pos < 0 ? QString() : s.mid(pos + 1);
}

} // namespace

void TSpreadParser::ResetParser() {
    CdCount = 0;
    CdCountSign = 0;
    for (int i = 0; i < MaxPositions; ++i) {
        CdCard[i] = -1;
        // A card of -1 and coordinates of -200 mark every position as empty; the explanations are
        // left as they were.
        CdPosX[i] = -200;
        CdPosY[i] = -200;
        CdChosen[i] = false;
        CdOpened[i] = false;
        CdReversed[i] = false;
        CdSign[i] = false;
    }
}

void TSpreadParser::ResetForEdit() {
    CdCount = 0;
    CdCountSign = 0;
    for (int i = 0; i < MaxPositions; ++i) {
        CdPosX[i] = 100;
        CdPosY[i] = 20;
        CdSign[i] = false;
        CdExplain[i].clear();
    }
}

Outcome TSpreadParser::readLines(const QStringList& lines) {
    const auto damaged = [](int line, const char* what) {
        return Failure::damaged(QString(), line, QString::fromLatin1(what));
    };
    if (lines.isEmpty()) return Failure{Failure::Kind::EndsEarly, {}, {}, 0};
    const auto count = parseNumber(trimControls(lines[0]), MaxPositions);
    // The arrays hold 79 positions; a count outside 0..79 marks a damaged file.
    if (!count || *count < 0) return damaged(1, "the count of positions is not one of 0 to 79");
    CdCount = *count;
    for (int i = 0; i < CdCount; ++i) {
        if (i + 1 >= lines.size()) return Failure{Failure::Kind::EndsEarly, {}, {}, 0};
        QString line = trimControls(lines[i + 1]);
        if (fieldBefore(line) == QLatin1String("S")) {
            line = afterField(line);
            ++CdCountSign;
            CdSign[i] = true;
        }
        const auto x = parseNumber(fieldBefore(line), TSpreadParser::CoordinateLimit);
        if (!x) return damaged(i + 2, "no x coordinate");
        line = afterField(line);
        // Each coordinate needs a comma after it, so "10,20" has no y. The explanation is
        // everything after the second comma and may hold commas or be empty.
        const auto y = parseNumber(fieldBefore(line), TSpreadParser::CoordinateLimit);
        if (!y) return damaged(i + 2, "no y coordinate");
        CdPosX[i] = *x;
        CdPosY[i] = *y;
        CdExplain[i] = afterField(line);
    }
    return {};
}

TSpreadParser::Placement TSpreadParser::placement(int windowWidth, int cardWidth) const {
    const qint64 w = windowWidth;
    const int n = CdCount;
    double s = 1.0;
    qint64 m = 0;
    // Windows wider than 1200 enlarge the spread by 1.5 and set 150 more pixels aside from the
    // room.
    if (w > 1200) {
        s = 1.5;
        m = 150;
    }
    qint64 lo = roundHalfEven(CdPosX[0] * s);
    qint64 hi = lo;
    for (int i = 1; i < n; ++i) {
        const qint64 v = roundHalfEven(CdPosX[i] * s);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const qint64 card = roundHalfEven(cardWidth * s);
    const qint64 room = w - 170 - m - card;
    // Too wide for the room: shrink the whole spread. In a window too narrow to have any room the
    // spread keeps its size and starts at the left edge; the table area scrolls to the rest.
    if (room > 0 && hi - lo > room) {
        // Example: window 800, card 100, x from 0 to 700: room 530, f = 530/700, lo 0, hi 530. The
        // shift then comes to round((800 - 76 - 170 - 530) / 2) = 12.
        const double f = double(room) / double(hi - lo);
        s *= f;
        lo = roundHalfEven(lo * f);
        hi = roundHalfEven(hi * f);
    }
    // Centres the extent in what the window leaves. Example: window 1000, card 100, x from 0 to
    // 400: room 730, no shrink, shift = round((1000 - 100 - 170 - 400) / 2) = 165, so the
    // positions show at 165 and 565.
    qint64 shift =
        roundHalfEven(double(w - roundHalfEven(cardWidth * s) - 170 - m - (hi - lo)) / 2.0) - lo;
    // Keeps the leftmost position at x 0 or more when there is no room.
    if (room <= 0) shift = std::max(shift, -lo);
    return {s, shift};
}

void TSpreadParser::layOut(int windowWidth, int cardWidth) {
    const Placement p = placement(windowWidth, cardWidth);
    for (int i = 0; i < CdCount; ++i) {
        CdPosX[i] = static_cast<qint32>(roundHalfEven(CdPosX[i] * p.scale) + p.shift);
        CdPosY[i] = static_cast<qint32>(roundHalfEven(CdPosY[i] * p.scale));
    }
}

QStringList TSpreadParser::fileLines(int windowWidth) const {
    QStringList lines;
    lines << QString::number(CdCount);
    for (int i = 0; i < CdCount && i < MaxPositions; ++i) {
        qint64 x = CdPosX[i];
        qint64 y = CdPosY[i];
        // In windows wider than 1200 the coordinates are divided by 1.3 before writing; for
        // example, 130 is written as 100.
        if (windowWidth > 1200) {
            x = roundHalfEven(x / 1.3);
            y = roundHalfEven(y / 1.3);
        }
        lines << fileLine(i, x, y);
    }
    return lines;
}

QString TSpreadParser::fileLine(int i, qint64 x, qint64 y) const {
    QString line = CdSign[i] ? QStringLiteral("S,") : QString();
    line += QString::number(x) + u',' + QString::number(y) + u',' + CdExplain[i];
    return line;
}

bool TSpreadParser::holdsCard(int card) const {
    for (int j = 0; j < CdCount; ++j)
        if (CdCard[j] == card) return true;
    return false;
}

bool TSpreadParser::isFull() const {
    for (int j = 0; j < CdCount; ++j)
        if (!CdChosen[j]) return false;
    return true;
}

QString TSpreadParser::positionLabel(int i) const {
    // Significators come first, so plain position i is numbered i + 1 - CdCountSign: with one
    // significator at 0, position 1 is "1. ".
    if (!CdSign[i]) return QString::number(i + 1 - CdCountSign) + QStringLiteral(". ");
    if (CdCountSign == 1) return QStringLiteral("S. ");
    return u'S' + QString::number(i + 1) + QStringLiteral(". ");
}

QString TSpreadParser::positionTip(int i) const {
    if (!CdSign[i])
        return QString::number(i + 1 - CdCountSign) + QStringLiteral(". ") + CdExplain[i];
    if (CdCountSign == 1) return CdExplain[i];
    return CdExplain[i] + u' ' + QString::number(i + 1);
}

} // namespace core
