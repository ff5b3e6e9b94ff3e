#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// One topic of a help file: a page the compiler recorded, with the title it found there. The
// search index names pages by their topic number, the place in this list.
struct ChmTopic {
    QString title; // empty when the page has none
    QString path;  // archive path ("/reading.html"), empty when the tables are damaged there
};

// Reads the topics from the help file's #TOPICS, #URLTBL, #URLSTR and #STRINGS objects: #TOPICS
// holds 16 bytes a topic, among them the offset of its title in #STRINGS and of its entry in
// #URLTBL, whose entry gives the offset of its page's name in #URLSTR. `locale` decodes titles
// that are not UTF-8. Damaged offsets leave that topic's title or path empty.
QList<ChmTopic> parseChmTopics(const QByteArray& topics, const QByteArray& urlTable,
                               const QByteArray& urlStrings, const QByteArray& strings,
                               quint32 locale);

} // namespace platform
