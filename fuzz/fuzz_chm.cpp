// Help files: any bytes opened as a help archive (title, start page, contents and the pages they
// name, keyword index, topics, and a search in its full-text index), and the same bytes read as
// the text of a contents list.
#include "FuzzSupport.h"
#include "core/lang/HelpSearch.h"
#include "core/util/TextLimits.h"
#include "platform/ChmArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzFolder().path() + QStringLiteral("/Tarot.chm");
    putFile(path, data, size);
    const platform::ChmArchive archive(path);
    if (archive.isOpen()) {
        (void)archive.title();
        const auto contents = archive.tableOfContents(core::TextLimit::HelpContents);
        (void)archive.object(archive.defaultTopic(contents));
        for (qsizetype i = 0; i < contents.size() && i < 8; ++i)
            (void)archive.object(contents[i].path);
        (void)archive.keywordIndex(core::TextLimit::HelpContents);
        const core::HelpSearch search(archive.fullTextIndex(), archive.topics(), contents);
        (void)search.find(core::HelpQuery(QStringLiteral("card deck")));
    }
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)platform::parseChmContents(QString::fromUtf8(bytes));
    return 0;
}
