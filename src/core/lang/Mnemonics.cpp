#include "Mnemonics.h"

namespace core {

QString withoutMnemonic(const QString& caption) {
    if (!caption.contains(u'&')) return caption;
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&x" is x; "&&" is one ampersand; a lone "&" at the end is dropped.
        if (caption[i] == u'&' && ++i >= caption.size()) break;
        plain += caption[i];
    }
    return plain;
}

QChar mnemonicLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        ++i; // an ampersand itself
    }
    return {};
}

} // namespace core
