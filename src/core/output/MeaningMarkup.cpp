#include "MeaningMarkup.h"

#include "core/util/TextFiles.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <optional>
#include <vector>

namespace core {
namespace {

struct Attribute {
    QString name; // lower case
    QString value;
};

// One tag as written: where it starts and ends in the text, and what it says.
struct Tag {
    qsizetype end = 0; // one past its ">"
    bool closing = false;
    QString name; // lower case
    std::vector<Attribute> attributes;
};

bool isNameStart(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// Reads the tag that starts at text[at] == '<'; nothing when none does (a lone "<", a comment,
// a tag that never ends).
std::optional<Tag> readTag(const QString& text, qsizetype at) {
    Tag tag;
    qsizetype i = at + 1;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    if (i >= n || !isNameStart(text[i])) return std::nullopt;
    const qsizetype nameStart = i;
    while (i < n && isNameChar(text[i]))
        ++i;
    tag.name = text.mid(nameStart, i - nameStart).toLower();
    while (i < n) {
        while (i < n && isSpace(text[i]))
            ++i;
        if (i >= n) return std::nullopt;
        if (text[i] == u'>') {
            tag.end = i + 1;
            return tag;
        }
        if (text[i] == u'/') {
            ++i;
            continue;
        }
        const qsizetype attrStart = i;
        while (i < n && !isSpace(text[i]) && text[i] != u'>' && text[i] != u'=' && text[i] != u'/')
            ++i;
        if (i == attrStart) ++i; // a stray "=": skipped
        Attribute attribute{text.mid(attrStart, i - attrStart).toLower(), QString()};
        while (i < n && isSpace(text[i]))
            ++i;
        if (i < n && text[i] == u'=') {
            ++i;
            while (i < n && isSpace(text[i]))
                ++i;
            if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
                const QChar quote = text[i];
                const qsizetype close = text.indexOf(quote, i + 1);
                if (close < 0) return std::nullopt;
                attribute.value = text.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !isSpace(text[i]) && text[i] != u'>')
                    ++i;
                attribute.value = text.mid(valueStart, i - valueStart);
            }
        }
        if (!attribute.name.isEmpty()) tag.attributes.push_back(std::move(attribute));
    }
    return std::nullopt;
}

bool isAllowedTag(const QString& name) {
    static const QStringList allowed{"b", "i", "u", "em", "strong", "br", "font", "span", "p"};
    return allowed.contains(name);
}

bool isVoidTag(const QString& name) {
    return name == QLatin1String("br");
}

bool matches(const QString& value, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)),
                              QRegularExpression::CaseInsensitiveOption)
        .match(value)
        .hasMatch();
}

// A style without functions (url(), expression()), escapes, comments or anything that could
// end the attribute.
bool isPlainStyle(const QString& value) {
    return matches(value, "[a-z0-9 #%.,:;'\\-]*") && !value.contains(QLatin1String("--"));
}

// Whether the attribute may stay on the tag.
bool isAllowedAttribute(const QString& tag, const Attribute& a) {
    if (tag == QLatin1String("font")) {
        if (a.name == QLatin1String("color")) return matches(a.value, "#?[a-z0-9]{1,20}");
        if (a.name == QLatin1String("size")) return matches(a.value, "[+-]?[1-7]");
        if (a.name == QLatin1String("face")) return matches(a.value, "[a-z0-9 ,'\\-]{1,100}");
    }
    if (tag == QLatin1String("p") && a.name == QLatin1String("align"))
        return matches(a.value, "left|right|center|justify");
    if ((tag == QLatin1String("span") || tag == QLatin1String("p")) &&
        a.name == QLatin1String("style"))
        return isPlainStyle(a.value);
    return false;
}

QString writtenTag(const Tag& tag) {
    if (tag.closing) return QStringLiteral("</") + tag.name + u'>';
    QString out = u'<' + tag.name;
    for (const Attribute& a : tag.attributes)
        if (isAllowedAttribute(tag.name, a))
            out += u' ' + a.name + QStringLiteral("=\"") + a.value.toHtmlEscaped() + u'"';
    return out + u'>';
}

// The length of the character reference ("&amp;", "&#233;", "&#xE9;") at text[at], or 0.
qsizetype referenceLength(const QString& text, qsizetype at) {
    static const QRegularExpression reference(
        QStringLiteral("&(?:#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z][a-zA-Z0-9]{1,31});"));
    const QRegularExpressionMatch m = reference.match(
        text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return m.hasMatch() ? m.capturedLength() : 0;
}

} // namespace

bool carriesMarkup(const QString& text) {
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1))
        if (const auto tag = readTag(text, at); tag && isAllowedTag(tag->name)) return true;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1))
        if (referenceLength(text, at) > 0) return true;
    return false;
}

QString harmlessMarkup(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    QStringList open; // the tags not yet closed, innermost last
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'<') {
            const auto tag = readTag(text, i);
            if (!tag) {
                out += QStringLiteral("&lt;");
                ++i;
                continue;
            }
            if (!isAllowedTag(tag->name)) {
                out += text.mid(i, tag->end - i).toHtmlEscaped();
            } else if (!tag->closing) {
                out += writtenTag(*tag);
                if (!isVoidTag(tag->name)) open << tag->name;
            } else if (open.contains(tag->name)) {
                // Closes the tag, and whatever was opened inside it and left open.
                while (!open.isEmpty()) {
                    const QString last = open.takeLast();
                    out += QStringLiteral("</") + last + u'>';
                    if (last == tag->name) break;
                }
            }
            i = tag->end;
        } else if (c == u'&') {
            const qsizetype length = referenceLength(text, i);
            out += length > 0 ? text.mid(i, length) : QStringLiteral("&amp;");
            i += std::max<qsizetype>(length, 1);
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    while (!open.isEmpty())
        out += QStringLiteral("</") + open.takeLast() + u'>';
    return out;
}

QStringList textParagraphs(const QString& text) {
    QStringList paragraphs;
    QStringList block;
    const auto close = [&] {
        if (!block.isEmpty()) paragraphs << block.join(u'\n');
        block.clear();
    };
    for (const QString& line : splitLines(text)) {
        if (line.trimmed().isEmpty())
            close();
        else
            block << line;
    }
    close();
    return paragraphs;
}

QString meaningHtml(const QString& text) {
    if (carriesMarkup(text)) return harmlessMarkup(text);
    QString out;
    for (const QString& paragraph : textParagraphs(text))
        out += QStringLiteral("<p>") +
               paragraph.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
               QStringLiteral("</p>");
    return out;
}

QStringList meaningParagraphs(const QString& text) {
    if (!carriesMarkup(text)) return textParagraphs(text);
    // The page's view of the text: a paragraph for every paragraph or line break of the markup.
    QString plain = QTextDocumentFragment::fromHtml(harmlessMarkup(text)).toPlainText();
    plain.replace(QChar::LineSeparator, u'\n');
    plain.replace(QChar::ParagraphSeparator, u'\n');
    QStringList paragraphs;
    for (const QString& line : plain.split(u'\n'))
        if (const QString kept = line.trimmed(); !kept.isEmpty()) paragraphs << kept;
    return paragraphs;
}

} // namespace core
