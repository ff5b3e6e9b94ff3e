#include "CardNames.h"

#include "core/deck/CardNumbers.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace core {
namespace {

// Each word of the tables is folded like the names are, so it may be written with its accents.
// Words of several languages that mean the same stand side by side; German words also appear
// spelt without umlauts, as file names often are.

struct Words {
    int value;
    const char* words; // separated by spaces
};

// The Major Arcana by name. Only words that name one card on their own are listed: "hanged" but
// not "man", "wheel" and "fortune" but not "of".
const Words majorNames[] = {
    {0, "fool mat fou narr loco шут дурак"},
    {1, "magician magus juggler bateleur magicien magier mago маг"},
    {2, "priestess papess papesse pretresse hohepriesterin sacerdotisa papisa жрица"},
    {3, "empress imperatrice herrscherin kaiserin emperatriz императрица"},
    {4, "emperor empereur herrscher kaiser emperador император"},
    {5, "hierophant pope pape hierophante hohepriester hierofante papa иерофант жрец"},
    {6, "lovers lover amoureux amants liebenden liebende enamorados amantes влюбленные"},
    {7, "chariot wagen carro колесница"},
    {8, "strength fortitude lust force kraft fuerza сила"},
    {9, "hermit ermite hermite eremit ermitano отшельник"},
    {10, "wheel fortune roue rad schicksalsrad schicksals rueda fortuna колесо фортуны"},
    {11, "justice adjustment gerechtigkeit justicia справедливость правосудие"},
    {12, "hanged pendu gehangte gehaengte gehangter gehaengter colgado повешенный"},
    {13, "death mort tod muerte смерть"},
    {14, "temperance massigkeit maessigkeit templanza умеренность"},
    {15, "devil diable teufel diablo дьявол"},
    {16, "tower tour maison turm torre башня"},
    {17, "star etoile stern estrella звезда"},
    {18, "moon lune mond luna луна"},
    {19, "sun soleil sonne sol солнце"},
    {20, "judgement judgment jugement aeon gericht juicio суд"},
    {21, "world universe monde welt mundo мир"},
};

// Suits in the program's order: wands, cups, swords, pentacles.
const Words suitNames[] = {
    {0, "wands wand batons baton rods rod staves staff clubs club bastos basto stabe staebe stab "
        "жезлы жезлов жезл посохи посохов"},
    {1, "cups cup chalices chalice hearts heart coupes coupe kelche kelch copas copa кубки кубков "
        "кубок чаши чаш"},
    {2, "swords sword blades blade spades spade epees epee schwerter schwert espadas espada мечи "
        "мечей меч"},
    {3, "pentacles pentacle coins coin disks disk discs disc diamonds diamond deniers denier "
        "pents pent munzen muenzen munze muenze pentakel scheiben oros oro pentaculos пентакли "
        "пентаклей пентакль денарии монеты монет диски"},
};

// Ranks 1 (ace) to 14 (king). The courts follow the program's order: page, knight, queen, king;
// a princess stands where the page does and a prince where the knight does.
const Words rankNames[] = {
    {1, "ace aces as ass туз"},
    {2, "two deux zwei dos двойка"},
    {3, "three trois drei tres тройка"},
    {4, "four quatre vier cuatro четверка"},
    {5, "five cinq funf fuenf cinco пятерка"},
    {6, "six sechs seis шестерка"},
    {7, "seven sept sieben siete семерка"},
    {8, "eight huit acht ocho восьмерка"},
    {9, "nine neuf neun nueve девятка"},
    {10, "ten dix zehn diez десятка"},
    {11, "page jack knave princess valet princesse bube prinzessin sota princesa паж валет "
         "принцесса"},
    {12, "knight prince cavalier chevalier ritter prinz caballero caballo рыцарь принц"},
    {13, "queen reine dame konigin koenigin reina королева дама"},
    {14, "king roi konig koenig rey король"},
};

// Short suit marks, understood only in a name that is the mark and a number ("w01", "c_14").
const Words suitMarks[] = {{0, "w wa"}, {1, "c cu"}, {2, "s sw"}, {3, "p pe"}};

const char* backNames = "back backs cardback backside reverse dos verso dorso reverso ruckseite "
                        "rueckseite рубашка";
const char* extraNames = "extra";

QString fold(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toLower();
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == QChar(0x00DF)) { // sharp s
            out += QStringLiteral("ss");
            continue;
        }
        out += c;
    }
    return out;
}

struct Vocabulary {
    QHash<QString, int> major, suit, rank, suitMark;
    QSet<QString> back, extra;

    static void add(QHash<QString, int>& table, const Words& w) {
        for (const QString& word : QString::fromUtf8(w.words).split(u' ', Qt::SkipEmptyParts))
            table.insert(fold(word), w.value);
    }
    static QSet<QString> set(const char* words) {
        QSet<QString> s;
        for (const QString& word : QString::fromUtf8(words).split(u' ', Qt::SkipEmptyParts))
            s.insert(fold(word));
        return s;
    }

    Vocabulary() : back(set(backNames)), extra(set(extraNames)) {
        for (const Words& w : majorNames)
            add(major, w);
        for (const Words& w : suitNames)
            add(suit, w);
        for (const Words& w : rankNames)
            add(rank, w);
        for (const Words& w : suitMarks)
            add(suitMark, w);
    }
};

const Vocabulary& vocabulary() {
    static const Vocabulary v;
    return v;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A Roman numeral up to XXI written in the usual way, or nothing.
std::optional<int> romanNumeral(const QString& token) {
    static const char* numerals[] = {"i",    "ii",  "iii",  "iv",    "v",   "vi",   "vii",
                                     "viii", "ix",  "x",    "xi",    "xii", "xiii", "xiv",
                                     "xv",   "xvi", "xvii", "xviii", "xix", "xx",   "xxi"};
    for (int n = 0; n < int(std::size(numerals)); ++n)
        if (token == QLatin1String(numerals[n])) return n + 1;
    return std::nullopt;
}

// Numbers beyond the deck (a year, a size) say nothing about the card.
constexpr int LargestCardNumber = ExtraCard;

// The one value the set holds, or nothing when it holds none or several.
std::optional<int> single(const QSet<int>& values) {
    if (values.size() != 1) return std::nullopt;
    return *values.begin();
}

} // namespace

QStringList nameTokens(const QString& baseName) {
    const QString folded = fold(baseName);
    QStringList tokens;
    QString current;
    enum { None, Letters, Digits } kind = None;
    const auto flush = [&] {
        if (!current.isEmpty()) tokens << current;
        current.clear();
    };
    for (const QChar c : folded) {
        const auto k = isAsciiDigit(c) ? Digits : c.isLetter() ? Letters : None;
        if (k != kind) flush();
        kind = k;
        if (k != None) current += c;
    }
    flush();
    return tokens;
}

bool isCardWord(const QString& token) {
    const Vocabulary& v = vocabulary();
    return v.major.contains(token) || v.suit.contains(token) || v.rank.contains(token) ||
           v.back.contains(token) || v.extra.contains(token);
}

CardName recogniseCardName(const QStringList& tokens) {
    const Vocabulary& v = vocabulary();
    QSet<int> majors, suits, ranks, numbers, romans;
    bool back = false, extra = false;
    for (const QString& t : tokens) {
        if (isAsciiDigit(t.front())) {
            bool ok = false;
            // A long run of digits is no card number whatever its value.
            const int n = t.size() <= 3 ? t.toInt(&ok) : -1;
            if (ok && n <= LargestCardNumber) numbers.insert(n);
            continue;
        }
        if (const auto it = v.major.find(t); it != v.major.end()) majors.insert(*it);
        if (const auto it = v.suit.find(t); it != v.suit.end()) suits.insert(*it);
        if (const auto it = v.rank.find(t); it != v.rank.end()) ranks.insert(*it);
        back = back || v.back.contains(t);
        extra = extra || v.extra.contains(t);
        if (const auto r = romanNumeral(t)) romans.insert(*r);
    }

    CardName unknown;
    const auto card = [](int n, bool byNumber = false) {
        return CardName{CardName::Kind::Card, n, byNumber};
    };
    const auto minor = [&](int suit, int rank) { return card(MajorCount + 14 * suit + rank - 1); };

    if (tokens.size() == 2 && v.suitMark.contains(tokens[0]) && numbers.size() == 1) {
        const int rank = *numbers.begin();
        if (rank >= 1 && rank <= 14) return minor(v.suitMark.value(tokens[0]), rank);
    }

    if (!suits.isEmpty()) {
        const auto suit = single(suits);
        if (!suit) return unknown;
        // A rank word says more than a number: "23-wands-ace" is the ace.
        std::optional<int> rank = single(ranks);
        if (!rank && ranks.isEmpty()) {
            QSet<int> inRange;
            for (int n : numbers)
                if (n >= 1 && n <= 14) inRange.insert(n);
            rank = single(inRange);
        }
        if (!rank) return unknown;
        return minor(*suit, *rank);
    }
    if (!majors.isEmpty()) {
        // The name says more than the number: "08-justice" is Justice in any numbering.
        const auto major = single(majors);
        return major ? card(*major) : unknown;
    }
    if (back) return CardName{CardName::Kind::Back, -1, false};
    if (extra) return card(ExtraCard);
    // A rank without a suit belongs to a suit the names do not tell.
    if (!ranks.isEmpty()) return unknown;
    if (const auto n = single(numbers)) return card(*n, true);
    if (!numbers.isEmpty()) return unknown;
    if (const auto r = single(romans); r && *r < MajorCount) return card(*r);
    return unknown;
}

} // namespace core
