#include "InterfaceTexts.h"

#include "core/lang/Mnemonics.h"
#include "core/util/Log.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QFile>
#include <QFileInfo>

namespace core {

InterfaceTexts::InterfaceTexts(QStringList langlist, QStringList english)
    : langlist_(std::move(langlist)), english_(std::move(english)) {}

InterfaceTexts InterfaceTexts::load(const ProgramFolders& folders, const QString& language,
                                    const InterfaceTexts& previous) {
    const QString listFile = QStringLiteral("List.lng");
    InterfaceTexts texts = previous;
    const QString file = folders.packFile(language, listFile);
    if (!file.isEmpty()) {
        const auto read = readTextLines(file, TextLimit::LanguageFile);
        texts.langlist_ = read.value_or(QStringList());
        texts.file_ = file;
        texts.readFailed_ = read ? std::nullopt : std::optional(read.failure());
    }
    const QString english = folders.englishPackFile(listFile);
    if (english.isEmpty())
        texts.english_.clear();
    else
        texts.english_ =
            english == file
                ? texts.langlist_
                : readTextLines(english, TextLimit::LanguageFile).value_or(QStringList());
    // A file that could not be read is logged by the reader; one that ends too soon here.
    if (texts.damaged() && !texts.readFailed_) logged(texts.damage());
    return texts;
}

const QStringList& InterfaceTexts::builtIn() {
    static const QStringList lines = [] {
        QFile file(QStringLiteral(":/builtin/List.lng"));
        return file.open(QIODevice::ReadOnly) ? decodeLines(file.readAll()) : QStringList();
    }();
    return lines;
}

QString InterfaceTexts::text(Text id) const {
    return withoutMnemonic(menuText(id));
}

QString InterfaceTexts::menuText(Text id) const {
    const int n = static_cast<int>(id);
    if (n < 0) return QString();
    if (n < langlist_.size()) return langlist_[n];
    if (n < english_.size()) return english_[n];
    const QStringList& fallback = builtIn();
    return n < fallback.size() ? fallback[n] : QString();
}

bool InterfaceTexts::damaged() const {
    return std::max(langlist_.size(), english_.size()) < TextLineCount;
}

Failure InterfaceTexts::damage() const {
    if (readFailed_) return *readFailed_;
    if (file_.isEmpty()) return {Failure::Kind::Missing, QString(), QStringLiteral("List.lng"), 0};
    return {Failure::Kind::EndsEarly, file_, QString(), 0};
}

} // namespace core
