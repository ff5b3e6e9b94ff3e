#include "FileWriter.h"

#include "core/util/Log.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace core {
namespace {

// A temporary file of a write: a file of one of the kinds the program writes, with six random
// letters appended. Where the file system cannot make unnamed temporary files, Qt names them so,
// drawing upper and lower case letters. A suffix of one case only ("backup") is taken for a name
// the user gave, and stays.
const QRegularExpression& unfinishedName() {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^.+\.(?i:txt|reading|spread|reg|html?|pdf|bmp|png)\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6}$)"));
    return pattern;
}

WriteOutcome failure(const QString& path, const QString& reason) {
    return logged(Failure::notWritten(path, reason));
}

WriteOutcome writeScratchFile(const QString& path, const std::function<bool(QIODevice&)>& produce) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failure(path, file.errorString());
    if (!produce(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.close();
        file.remove();
        return failure(path, reason);
    }
    return {};
}

} // namespace

WriteOutcome writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& produce,
                            FileKind kind) {
    if (kind == FileKind::Scratch) return writeScratchFile(path, produce);
    QSaveFile file(path);
    const auto failed = [&] {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    };
    if (!file.open(QIODevice::WriteOnly)) return failed();
    // Qt keeps up to 16 KB in memory and writes it in commit(), which does not report a failure
    // of that last write: an empty file would take the old one's place. So the flush comes first.
    if (!produce(file) || !file.flush() || file.error() != QFileDevice::NoError) return failed();
    if (!file.commit()) return failed();
    return {};
}

WriteOutcome writeWholeFile(const QString& path, QByteArrayView bytes) {
    return writeWholeFile(path, [bytes](QIODevice& device) {
        return device.write(bytes.data(), bytes.size()) == bytes.size();
    });
}

int removeUnfinishedWrites(const QString& folder) {
    QDir dir(folder);
    int removed = 0;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files)
        if (unfinishedName().match(name).hasMatch() && dir.remove(name)) ++removed;
    return removed;
}

} // namespace core
