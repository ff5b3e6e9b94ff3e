#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace platform {

// The Windows code page ("windows-1251", ...) in which a help file of the given locale (a
// Windows language identifier) stores the texts of its tables and its search index.
const char* chmCodePage(quint32 locale);

// A text from a help file's tables: UTF-8 when the bytes are valid UTF-8 (as newer compilers
// write them), else the code page of the help file's locale.
QString decodeChmText(const QByteArray& bytes, quint32 locale);

// The words of a text as the help search sees them: runs of letters and digits. The index
// writer and the search split text by this one rule, so a word found on a page is the word the
// index holds. `word` is called with the start and length of every word, in order.
void forEachSearchWord(QStringView text,
                       const std::function<void(qsizetype start, qsizetype length)>& word);

// The words of `text`, lower-cased, as the search index stores them.
QStringList searchWords(QStringView text);

} // namespace platform
