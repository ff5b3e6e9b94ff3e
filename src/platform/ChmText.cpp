/*
 * Decodes text from a help file's tables, trying UTF-8 before the Windows code page of the file's
 * locale, and splits text into the runs of letters and digits that search uses.
 */
#include "ChmText.h"

#include <QStringDecoder>

namespace platform {

const char* chmCodePage(quint32 locale) {
    // Only the low ten bits, the primary language, choose the page: 0x0419 gives 0x19 and
    // windows-1251. Unlisted languages get windows-1252.
    const quint32 language = locale & 0x3ff;
    if (language == 0x19 || language == 0x22 || language == 0x23 || language == 0x02)
        return "windows-1251";
    if (language == 0x05 || language == 0x0e || language == 0x15 || language == 0x1b)
        return "windows-1250";
    return "windows-1252";
}

QString decodeChmText(const QByteArray& bytes, quint32 locale) {
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // The decoder is stateless and sees the whole buffer, so a single invalid sequence sends all
    // the bytes to the locale's code page.
    if (!utf8.hasError()) return text;
    auto legacy = QStringDecoder(chmCodePage(locale));
    if (legacy.isValid()) return legacy(bytes);
    return QString::fromLatin1(bytes);
}

void forEachSearchWord(QStringView text,
                       const std::function<void(qsizetype start, qsizetype length)>& word) {
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLetterOrNumber()) {
            if (start < 0) start = i;
        } else if (start >= 0) {
            word(start, i - start);
            start = -1;
        }
    }
    // A word that runs to the end of the text is reported after the loop.
    if (start >= 0) word(start, text.size() - start);
}

QStringList searchWords(QStringView text) {
    QStringList words;
    forEachSearchWord(text, [&](qsizetype start, qsizetype length) {
        words << text.mid(start, length).toString().toLower();
    });
    return words;
}

} // namespace platform
