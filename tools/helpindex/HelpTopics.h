// The pages of a compiled help file, in the order of its topics, with their words.
#pragma once

#include "FullTextIndex.h"

#include <QList>
#include <QString>

namespace helpindex {

struct HelpTopics {
    quint32 locale = 0x409;
    QStringList urls;       // topic i's page, for example "index.html"
    QList<PageWords> words; // topic i's words
};

// Reads the topics of the help file through chmlib; false, with a reason, when it cannot.
bool readHelpTopics(const QString& chmFile, HelpTopics& topics, QString& error);

// The words of an HTML page: those of its <title> and those of its <body>, without markup.
PageWords pageWords(const QString& html);

} // namespace helpindex
