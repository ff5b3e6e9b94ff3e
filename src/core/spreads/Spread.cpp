/*
 * Keeps a spread's positions and their laid-card records the same length, reads and writes spread
 * file lines, and maps file coordinates to the table. readLines builds the positions through
 * append, so each gains an empty laid record. placement derives a scale and shift that layOut
 * applies in place. fileLines turns coordinates back for the file, dividing by 1.3 in windows
 * wider than 1200. Numbers, labels and titles count on the significators lying first.
 */
#include "Spread.h"

#include "core/util/Rounding.h"
#include "core/util/TextFiles.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

// An optionally signed decimal integer with optional blanks in front and nothing else around it.
std::optional<qint32> parseNumber(const QString& field, qint64 limit) {
    qsizetype i = 0;
    // Only spaces are skipped in front; a tab there fails the field.
    while (i < field.size() && field[i] == u' ')
        ++i;
    QStringView rest = QStringView(field).mid(i);
    if (rest.isEmpty()) return std::nullopt;
    qsizetype k = 0;
    if (rest[0] == u'-' || rest[0] == u'+') k = 1;
    // A lone sign with no digits is no number.
    if (k >= rest.size()) return std::nullopt;
    qint64 value = 0;
    for (; k < rest.size(); ++k) {
        const QChar c = rest[k];
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after every digit, so the value never outgrows qint64: with limit 79, "80" and
        // "-80" both fail at their second digit.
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

int Spread::significators() const {
    return int(std::count_if(positions.begin(), positions.end(),
                             [](const Position& p) { return p.significator; }));
}

void Spread::resize(int n) {
    positions.resize(std::clamp(n, 0, MaxPositions));
    // Every laid record is reset, not only the new ones.
    laid.assign(positions.size(), LaidCard{});
}

void Spread::append(const Position& position) {
    positions.push_back(position);
    laid.resize(positions.size());
}

void Spread::remove(int i) {
    if (i < 0 || i >= count()) return;
    positions.erase(positions.begin() + i);
    laid.erase(laid.begin() + i);
}

void Spread::clear() {
    positions.clear();
    laid.clear();
}

void Spread::clearCards() {
    laid.assign(positions.size(), LaidCard{});
}

Outcome Spread::readLines(const QStringList& lines, const Position& unread) {
    // Starts empty, so a failure leaves only what this call read.
    clear();
    const auto damaged = [](int line, const char* what) {
        return Failure::damaged(QString(), line, QString::fromLatin1(what));
    };
    if (lines.isEmpty()) return Failure{Failure::Kind::EndsEarly, {}, {}, 0};
    const auto count = parseNumber(trimControls(lines[0]), MaxPositions);
    // A spread holds at most 79 positions; a count outside 0..79 marks a damaged file.
    if (!count || *count < 0) return damaged(1, "the count of positions is not one of 0 to 79");
    const auto damagedAt = [&](Failure failure) {
        positions.resize(*count, unread);
        laid.resize(positions.size());
        return failure;
    };
    for (int i = 0; i < *count; ++i) {
        // Line i+1 holds position i, so a count of 3 needs 4 lines; damage is reported at line
        // i+2, counting from 1.
        if (i + 1 >= lines.size()) return damagedAt({Failure::Kind::EndsEarly, {}, {}, 0});
        QString line = trimControls(lines[i + 1]);
        Position p;
        // The S field is optional and counts only when the first field is exactly S.
        if (fieldBefore(line) == QLatin1String("S")) {
            line = afterField(line);
            p.significator = true;
        }
        const auto x = parseNumber(fieldBefore(line), CoordinateLimit);
        if (!x) return damagedAt(damaged(i + 2, "no x coordinate"));
        line = afterField(line);
        const auto y = parseNumber(fieldBefore(line), CoordinateLimit);
        if (!y) return damagedAt(damaged(i + 2, "no y coordinate"));
        p.x = *x;
        p.y = *y;
        // y must be followed by a comma, or its field is empty and the line fails; everything
        // after that comma, further commas included, is the explanation.
        p.explanation = afterField(line);
        append(p);
    }
    return {};
}

Spread::Placement Spread::placement(int windowWidth, int cardWidth) const {
    const qint64 w = windowWidth;
    double s = 1.0;
    qint64 m = 0;
    // Wide windows enlarge by 1.5 and keep back 150 more pixels.
    if (w > 1200) {
        s = 1.5;
        m = 150;
    }
    qint64 lo = positions.empty() ? 0 : roundHalfEven(positions[0].x * s);
    qint64 hi = lo;
    for (const Position& p : positions) {
        const qint64 v = roundHalfEven(p.x * s);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const qint64 card = roundHalfEven(cardWidth * s);
    const qint64 room = w - 170 - m - card;
    // Too wide for the room: shrink the whole spread. In a window too narrow to have any room the
    // spread keeps its size and starts at the left edge; the table area scrolls to the rest.
    if (room > 0 && hi - lo > room) {
        // Example: room 600 and span 900 give f = 2/3, so scale 1.5 becomes 1.0 and lo and hi
        // shrink alike.
        const double f = double(room) / double(hi - lo);
        s *= f;
        lo = roundHalfEven(lo * f);
        hi = roundHalfEven(hi * f);
    }
    // Centres the span in what the window leaves: w 1000, s 1, card 100, lo 50, hi 450 give
    // (1000-100-170-0-400)/2 = 165, so the shift is 115 and x 50 shows at 165.
    qint64 shift =
        roundHalfEven(double(w - roundHalfEven(cardWidth * s) - 170 - m - (hi - lo)) / 2.0) - lo;
    // Without room the leftmost position is never shown left of 0.
    if (room <= 0) shift = std::max(shift, -lo);
    return {s, shift};
}

void Spread::layOut(int windowWidth, int cardWidth) {
    const Placement pl = placement(windowWidth, cardWidth);
    for (Position& p : positions) {
        p.x = static_cast<qint32>(roundHalfEven(p.x * pl.scale) + pl.shift);
        p.y = static_cast<qint32>(roundHalfEven(p.y * pl.scale));
    }
}

QStringList Spread::fileLines(int windowWidth) const {
    QStringList lines;
    lines << QString::number(count());
    for (int i = 0; i < count(); ++i) {
        qint64 x = positions[i].x;
        qint64 y = positions[i].y;
        if (windowWidth > 1200) {
            // Wide windows write coordinates divided by 1.3: 260 is saved as 200.
            x = roundHalfEven(x / 1.3);
            y = roundHalfEven(y / 1.3);
        }
        lines << fileLine(i, x, y);
    }
    return lines;
}

QString Spread::fileLine(int i, qint64 x, qint64 y) const {
    QString line = positions[i].significator ? QStringLiteral("S,") : QString();
    // The explanation goes last and unaltered, so commas in it survive readLines.
    line += QString::number(x) + u',' + QString::number(y) + u',' + positions[i].explanation;
    return line;
}

bool Spread::holdsCard(int card) const {
    return std::any_of(laid.begin(), laid.end(),
                       [card](const LaidCard& c) { return c.card == card; });
}

bool Spread::isFull() const {
    return std::all_of(laid.begin(), laid.end(), [](const LaidCard& c) { return c.chosen; });
}

int Spread::positionNumber(int i) const {
    // Counts on significators coming first: with 2 significators, index 4 is number 3 and a
    // significator at index 1 is number 2.
    return positions[i].significator ? i + 1 : i + 1 - significators();
}

QString Spread::positionLabel(int i, bool numberLoneSignificator) const {
    if (!positions[i].significator) return QString::number(positionNumber(i));
    if (!numberLoneSignificator && significators() == 1) return QStringLiteral("S");
    return u'S' + QString::number(positionNumber(i));
}

QString Spread::emptyPositionLabel(int i) const {
    return positionLabel(i) + QStringLiteral(". ");
}

QString Spread::positionTitle(int i, const QString& gap) const {
    const QString& explanation = positions[i].explanation;
    if (!positions[i].significator) return positionLabel(i) + QStringLiteral(". ") + explanation;
    // The only significator's title is its explanation alone; with several, its number follows
    // after gap.
    if (significators() == 1) return explanation;
    return explanation + gap + QString::number(positionNumber(i));
}

} // namespace core
