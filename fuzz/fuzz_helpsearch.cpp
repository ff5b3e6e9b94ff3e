// The help search: any bytes read as a help file's full-text index and searched (for words the
// index holds and for others), as the four topic tables (the bytes cut in four), and as the text
// of a keyword index that is then filtered.
#include "FuzzSupport.h"
#include "core/lang/HelpSearch.h"
#include "platform/ChmContents.h"
#include "platform/ChmFullTextIndex.h"
#include "platform/ChmTopics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzFolder(); // the application object
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    const platform::ChmFullTextIndex index(bytes, 0x419);
    QList<platform::ChmTopic> topics;
    for (int i = 0; i < 64; ++i)
        topics.append({i % 3 ? QStringLiteral("Page") : QString(),
                       i % 5 ? QStringLiteral("/page%1.html").arg(i) : QString()});
    const core::HelpSearch search(index, topics, {{QStringLiteral("Start"), "/page0.html", 0}});
    for (qsizetype i = 0; i < index.words().size() && i < 4; ++i)
        (void)search.find(core::HelpQuery(index.words()[i].text));
    (void)search.find(core::HelpQuery(QStringLiteral("a ab abc колода")));

    const qsizetype quarter = bytes.size() / 4;
    for (const platform::ChmTopic& topic :
         platform::parseChmTopics(bytes.left(quarter), bytes.mid(quarter, quarter),
                                  bytes.mid(2 * quarter, quarter), bytes.mid(3 * quarter), 0x419))
        (void)core::foldForSearch(topic.title);

    const core::HelpKeywordFilter filter(QStringLiteral("co"));
    for (const platform::ChmKeyword& keyword : platform::parseChmKeywords(QString::fromUtf8(bytes)))
        (void)filter.matches(keyword.keyword);
    return 0;
}
