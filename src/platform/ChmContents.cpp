/*
 * Parses the sitemap text of a help file's contents (.hhc) and keyword (.hhk) files with a small,
 * forgiving tag scanner. forEachSitemapItem steps from '<' to '<', reading each tag with readTag,
 * counting nested <UL> lists, and gathering the <PARAM> pairs of each text/sitemap <OBJECT>, which
 * it hands to a callback at that object's end tag. parseChmContents and parseChmKeywords turn
 * those pairs into entries, passing every "Local" link through tocPath. tocPath leaves outside
 * addresses as they are and puts archive paths into the normalizedChmPath form.
 */
#include "ChmContents.h"

#include <QDir>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>

namespace platform {
namespace {

// Text with no '&' comes back unchanged. Named references come from the table below, and "#"
// references in decimal or "x" hexadecimal are read as code points, so "&#x41;" becomes "A" and
// "&#65;" becomes "A".
QString decodeEntities(const QString& text) {
    if (!text.contains(u'&')) return text;
    static const QHash<QString, QString> named{{QStringLiteral("amp"), QStringLiteral("&")},
                                               {QStringLiteral("lt"), QStringLiteral("<")},
                                               {QStringLiteral("gt"), QStringLiteral(">")},
                                               {QStringLiteral("quot"), QStringLiteral("\"")},
                                               {QStringLiteral("apos"), QStringLiteral("'")},
                                               {QStringLiteral("nbsp"), QString(QChar(0xa0))}};
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A reference is short: its ';' is looked for in the next ten characters only.
        const qsizetype end = text[i] == u'&' ? QStringView(text).mid(i + 1, 10).indexOf(u';') : -1;
        if (end < 0) {
            result += text[i];
            continue;
        }
        // For "a&lt;b" with i = 1, the ';' is at offset 2 of "lt;b", so semicolon = 4 and name =
        // "lt".
        const qsizetype semicolon = i + 1 + end;
        const QString name = text.mid(i + 1, semicolon - i - 1);
        QString replacement;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            // Code zero and numbers above the last Unicode code point give no replacement, so the
            // reference stays as written.
            if (ok && code > 0 && code <= 0x10ffff) {
                const char32_t character = code;
                replacement = QString::fromUcs4(&character, 1);
            }
        } else {
            replacement = named.value(name);
        }
        // For an unknown or broken reference only the '&' is copied here; the characters after it
        // are copied one by one in later turns of the loop.
        if (replacement.isEmpty()) {
            result += text[i];
            continue;
        }
        result += replacement;
        i = semicolon;
    }
    return result;
}

// The match is a case-insensitive prefix test. "ms-its:" links are not outside addresses, so they
// are resolved as archive paths.
bool isExternal(const QString& link) {
    static const QStringList schemes{QStringLiteral("http:"), QStringLiteral("https:"),
                                     QStringLiteral("mailto:"), QStringLiteral("ftp:"),
                                     QStringLiteral("file:")};
    return std::any_of(schemes.begin(), schemes.end(), [&](const QString& scheme) {
        return link.startsWith(scheme, Qt::CaseInsensitive);
    });
}

// "Local" of a contents entry: an archive path with its fragment, or an outside address.
QString tocPath(const QString& local) {
    const QString link = local.trimmed();
    if (link.isEmpty() || isExternal(link)) return link;
    // The '#' is found before normalizing because normalizedChmPath drops the fragment, which is
    // put back afterwards: "a\b.html#x" gives "/a/b.html#x".
    const qsizetype hash = link.indexOf(u'#');
    const QString path = normalizedChmPath(link);
    // A link such as "#top" has no path before its fragment and yields an empty path.
    if (path.isEmpty()) return {};
    return hash < 0 ? path : path + link.mid(hash);
}

struct Tag {
    QString name; // lower case, "/ul" for an end tag
    QHash<QString, QString> attributes;
};

// Reads the tag that starts at `pos` (a '<') and moves `pos` past it.
Tag readTag(const QString& text, qsizetype& pos) {
    Tag tag;
    qsizetype i = pos + 1;
    const qsizetype size = text.size();
    // '/' and '!' count as name characters, so "</UL>" reads as "/ul" and "<!DOCTYPE" as
    // "!doctype".
    const auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'/' || c == u'!'; };
    while (i < size && isNameChar(text[i]))
        tag.name += text[i++].toLower();
    while (i < size && text[i] != u'>') {
        // Spaces and stray slashes between attributes are skipped, so a self-closing "<param ...
        // />" reads like "<param ...>".
        if (text[i].isSpace() || text[i] == u'/') {
            ++i;
            continue;
        }
        QString attribute;
        while (i < size && !text[i].isSpace() && text[i] != u'=' && text[i] != u'>')
            attribute += text[i++].toLower();
        while (i < size && text[i].isSpace())
            ++i;
        QString value;
        if (i < size && text[i] == u'=') {
            ++i;
            while (i < size && text[i].isSpace())
                ++i;
            // A quoted value runs to the matching quote even across a '>'. An unclosed quote takes
            // the rest of the text.
            if (i < size && (text[i] == u'"' || text[i] == u'\'')) {
                const QChar quote = text[i++];
                const qsizetype close = text.indexOf(quote, i);
                const qsizetype stop = close < 0 ? size : close;
                value = text.mid(i, stop - i);
                i = close < 0 ? size : close + 1;
            } else {
                while (i < size && !text[i].isSpace() && text[i] != u'>')
                    value += text[i++];
            }
        }
        // An attribute without '=' is stored with an empty value. A repeated attribute replaces
        // the earlier one.
        if (!attribute.isEmpty()) tag.attributes.insert(attribute, decodeEntities(value));
    }
    // pos always ends past the '<' it started on, so the caller's scan moves forward on every tag,
    // including an unclosed one.
    pos = i < size ? i + 1 : size;
    return tag;
}

using SitemapParams = QList<std::pair<QString, QString>>;

// Calls `item` for every <OBJECT type="text/sitemap"> of a sitemap (a contents or keyword file)
// with its depth in the nested <UL> lists and its parameters (names in lower case) in order.
void forEachSitemapItem(const QString& text,
                        const std::function<void(int depth, const SitemapParams& params)>& item) {
    int listDepth = 0;
    bool inItem = false;
    SitemapParams params;
    qsizetype pos = 0;
    while ((pos = text.indexOf(u'<', pos)) >= 0) {
        // A comment is skipped whole, tags inside it included. An unclosed comment ends the parse.
        if (text.mid(pos, 4) == QLatin1String("<!--")) {
            const qsizetype close = text.indexOf(QLatin1String("-->"), pos + 4);
            if (close < 0) break;
            pos = close + 3;
            continue;
        }
        const Tag tag = readTag(text, pos);
        if (tag.name == u"ul") {
            ++listDepth;
        } else if (tag.name == u"/ul") {
            // An unmatched "</ul>" cannot push the depth below zero.
            listDepth = std::max(0, listDepth - 1);
        } else if (tag.name == u"object") {
            // Every <OBJECT> drops the parameters gathered so far. One of another type turns
            // inItem off, so its parameters are ignored.
            inItem = tag.attributes.value(QStringLiteral("type"))
                         .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
            params.clear();
        } else if (tag.name == u"param" && inItem) {
            params.append({tag.attributes.value(QStringLiteral("name")).toLower(),
                           tag.attributes.value(QStringLiteral("value"))});
        } else if (tag.name == u"/object" && inItem) {
            inItem = false;
            // Items in the outermost list get depth 0, items in a list nested one level deeper get
            // 1, and items outside any list also get 0.
            item(std::max(0, listDepth - 1), params);
        }
    }
}

} // namespace

// Only the first "Name" and the first "Local" of an item are used. An item without a name takes
// its path as its title, and one with neither is dropped.
QList<ChmTocEntry> parseChmContents(const QString& text) {
    QList<ChmTocEntry> entries;
    forEachSitemapItem(text, [&](int depth, const SitemapParams& params) {
        QString name;
        QString local;
        for (const auto& [key, value] : params) {
            if (key == u"name" && name.isEmpty())
                name = value.simplified();
            else if (key == u"local" && local.isEmpty())
                local = value;
        }
        const QString path = tocPath(local);
        if (!name.isEmpty() || !path.isEmpty())
            entries.append({name.isEmpty() ? path : name, path, depth});
    });
    return entries;
}

QList<ChmKeyword> parseChmKeywords(const QString& text) {
    QList<ChmKeyword> keywords;
    forEachSitemapItem(text, [&](int depth, const SitemapParams& params) {
        // The first name is the keyword; each further name titles the page named after it.
        ChmKeyword keyword;
        keyword.depth = depth;
        QString title;
        for (const auto& [key, value] : params) {
            if (key == u"name") {
                if (keyword.keyword.isEmpty())
                    keyword.keyword = value.simplified();
                else
                    title = value.simplified();
            } else if (key == u"local") {
                const QString path = tocPath(value);
                // A "Local" that yields no path adds no page. The title is cleared either way, so
                // a further "Name" titles only the next page.
                if (!path.isEmpty()) keyword.pages.append({title, path, depth});
                title.clear();
            }
        }
        // An item without a keyword is dropped along with any pages it names.
        if (!keyword.keyword.isEmpty()) keywords.append(keyword);
    });
    return keywords;
}

// "ms-its:file.chm::/a/./b.html?x" keeps "/a/./b.html?x" after the "::", loses "?x", and cleanPath
// gives "/a/b.html". "a\..\b.html" becomes "/b.html".
QString normalizedChmPath(const QString& path) {
    QString result = path.trimmed();
    const qsizetype store = result.indexOf(QLatin1String("::"));
    if (store >= 0) result = result.mid(store + 2); // ms-its:file.chm::/page.html
    const auto cut = std::find_if(result.cbegin(), result.cend(),
                                  [](QChar c) { return c == u'#' || c == u'?'; });
    result.truncate(cut - result.cbegin());
    result.replace(u'\\', u'/');
    if (result.isEmpty()) return {};
    if (!result.startsWith(u'/')) result.prepend(u'/');
    return QDir::cleanPath(result);
}

} // namespace platform
