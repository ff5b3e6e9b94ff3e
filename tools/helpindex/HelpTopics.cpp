/*
 * Reads a compiled help file through chmlib and gathers the project locale and, for each topic
 * entry, the page URL and its searchable title and body words. readHelpTopics resolves the topic,
 * URL-table and URL-string objects, then follows each topic's offsets to its URL. Each new .htm or
 * .html page is loaded and split into words by pageWords. Other topics get empty words, so
 * topics.words stays aligned with topics.urls.
 */
#include "HelpTopics.h"

#include "platform/ChmText.h"

#include <chm_lib.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace helpindex {
namespace {

// Little-endian: bytes 01 02 00 00 give 0x201, which is 513. An offset running past the end yields
// 0 instead of reading out of bounds.
quint32 u32(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 4 > b.size()) return 0;
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uchar(b[at + i]);
    return v;
}

struct Closer {
    void operator()(chmFile* h) const { chm_close(h); }
};
using Chm = std::unique_ptr<chmFile, Closer>;

// Returns the whole object, or an empty array if it is not found, exceeds 1 << 26 bytes, or is
// read short; callers treat empty as missing.
QByteArray object(chmFile* chm, const char* path) {
    chmUnitInfo info{};
    if (chm_resolve_object(chm, path, &info) != CHM_RESOLVE_SUCCESS || info.length > (1u << 26))
        return {};
    QByteArray bytes(qsizetype(info.length), '\0');
    const LONGINT64 got = chm_retrieve_object(
        chm, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0, LONGINT64(info.length));
    return got == LONGINT64(info.length) ? bytes : QByteArray();
}

// The locale that the project gave: record 4 of #SYSTEM begins with it.
quint32 systemLocale(const QByteArray& system) {
    // Records follow a 4-byte header, each holding a 2-byte code, a 2-byte length and that many
    // data bytes. If no code 4 record holds at least 4 bytes, 0x409 is returned.
    for (qsizetype at = 4; at + 4 <= system.size();) {
        const int code = uchar(system[at]) | uchar(system[at + 1]) << 8;
        const int length = uchar(system[at + 2]) | uchar(system[at + 3]) << 8;
        if (code == 4 && length >= 4) return u32(system, at + 4);
        at += 4 + length;
    }
    return 0x409;
}

// Tags become spaces so the words on either side stay apart. Numeric references take base 16 when
// an x follows the #, so "&#65;" becomes "A". &amp; is decoded last, so "&amp;lt;" ends as the
// text "&lt;" rather than "<".
QString plainText(QString html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    html.replace(tags, QStringLiteral(" "));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    for (auto m = numeric.match(html); m.hasMatch(); m = numeric.match(html, m.capturedStart())) {
        const uint code = m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16);
        html.replace(m.capturedStart(), m.capturedLength(),
                     QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1));
    }
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

// The search skips to the '>' that ends the opening tag, so attributes such as those of <body ...>
// are left out. A missing tag, '>' or closing tag gives an empty string.
QString between(const QString& html, const QString& open, const QString& close) {
    const qsizetype start = html.indexOf(open, 0, Qt::CaseInsensitive);
    if (start < 0) return {};
    const qsizetype from = html.indexOf(u'>', start);
    const qsizetype end = html.indexOf(close, from, Qt::CaseInsensitive);
    return from < 0 || end < 0 ? QString() : html.mid(from + 1, end - from - 1);
}

} // namespace

PageWords pageWords(const QString& html) {
    return {platform::searchWords(
                plainText(between(html, QStringLiteral("<title"), QStringLiteral("</title>")))),
            platform::searchWords(
                plainText(between(html, QStringLiteral("<body"), QStringLiteral("</body>"))))};
}

bool readHelpTopics(const QString& chmFile, HelpTopics& topics, QString& error) {
    const Chm chm(chm_open(QFile::encodeName(chmFile).constData()));
    if (!chm) {
        error = QStringLiteral("cannot open %1").arg(chmFile);
        return false;
    }
    topics.locale = systemLocale(object(chm.get(), "/#SYSTEM"));
    const QByteArray list = object(chm.get(), "/#TOPICS");
    const QByteArray table = object(chm.get(), "/#URLTBL");
    const QByteArray strings = object(chm.get(), "/#URLSTR");
    if (list.isEmpty() || table.isEmpty() || strings.isEmpty()) {
        error = QStringLiteral("%1 has no topic tables").arg(chmFile);
        return false;
    }
    // #TOPICS: 16 bytes a topic, the third number an offset into #URLTBL, whose entries give
    // (at their third number) an offset into #URLSTR, where the page's name follows 8 bytes.
    QSet<QString> seen;
    // Trailing bytes short of a full 16-byte entry are ignored.
    for (qsizetype at = 0; at + 16 <= list.size(); at += 16) {
        const quint32 entry = u32(list, at + 8);
        // A URL-table offset past its end reads as 0 through u32. The check below then rejects a
        // name offset beyond #URLSTR, or one with no terminating zero byte.
        const quint32 name = u32(table, qsizetype(entry) + 8) + 8;
        const qsizetype end = strings.indexOf('\0', qsizetype(name));
        if (name >= quint32(strings.size()) || end < 0) {
            error = QStringLiteral("%1: damaged topic %2").arg(chmFile).arg(at / 16);
            return false;
        }
        const QString url = QString::fromUtf8(strings.mid(qsizetype(name), end - qsizetype(name)));
        topics.urls << url;
        // A page is searched under its first topic only; the contents add further topics for
        // the same pages and for places within them.
        const bool page = (url.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
                           url.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) &&
                          !seen.contains(url);
        seen.insert(url);
        // The URL is prefixed with "/" to make the archive path. A page that cannot be read comes
        // back empty and so gives empty word lists.
        topics.words << (page ? pageWords(QString::fromUtf8(
                                    object(chm.get(), ("/" + url.toUtf8()).constData())))
                              : PageWords());
    }
    return true;
}

} // namespace helpindex
