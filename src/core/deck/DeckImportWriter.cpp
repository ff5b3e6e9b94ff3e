#include "DeckImportWriter.h"

#include "core/deck/DeckImportPlan.h"
#include "core/util/FileWriter.h"
#include "core/util/TextFiles.h"
#include "platform/JpegDecoder.h"
#include "platform/JpegEncoder.h"
#include "platform/PictureDecoder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUuid>

#include <vector>

namespace core {
namespace {

// A picture file larger than this is no card picture (the largest picture allowed, 200 million
// pixels, takes far less even as an uncompressed PNG of noise).
constexpr qint64 MaxPictureFileBytes = qint64(1) << 30;

const QString workPrefix = QStringLiteral(".import-");
const QString replacedInfix = QStringLiteral(".replaced-");

// What a killed import left behind: hidden work folders more than a day old.
void removeLeftovers(const QDir& pics) {
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    const QFileInfoList entries =
        pics.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const bool leftover =
            name.startsWith(workPrefix) || (name.startsWith(u'.') && name.contains(replacedInfix));
        if (leftover && entry.lastModified() < dayAgo)
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

} // namespace

std::optional<QByteArray> importedPicture(const QString& path) {
    const auto bytes = readFileBytes(path, MaxPictureFileBytes);
    if (!bytes) return std::nullopt;
    QImage image;
    if (platform::isJpegData(*bytes)) {
        const QSize size = platform::pictureDataSize(*bytes);
        if (size.isValid() && size.height() <= ImportedPictureHeight) {
            // Encoding it again would only lose detail.
            if (platform::decodeJpegData(*bytes).isNull()) return std::nullopt;
            return *bytes;
        }
        // DCT scaling decodes a large scan at a fraction of its size, never below the height.
        image = platform::decodeJpegData(*bytes, QSize(1, ImportedPictureHeight),
                                         platform::DctScaling::Eighths);
    } else {
        image = platform::decodePictureData(*bytes);
    }
    if (image.isNull()) return std::nullopt;
    if (image.height() > ImportedPictureHeight)
        image = image.scaledToHeight(ImportedPictureHeight, Qt::SmoothTransformation);
    QByteArray jpeg = platform::encodeJpeg(image, ImportedPictureQuality);
    if (jpeg.isEmpty()) return std::nullopt;
    return jpeg;
}

bool isDeckName(const QString& name) {
    // A hidden folder would never show in the deck list.
    return isPlainName(name) && !name.startsWith(u'.');
}

ImportOutcome writeImportedDeck(const DeckImportPlan& plan, const QString& picsFolder,
                                const QString& name, bool replace, ImportProgress* progress) {
    using Failure = ImportOutcome::Failure;
    if (!plan.complete()) return {Failure::Incomplete, QString()};
    if (!isDeckName(name)) return {Failure::BadName, name};
    QDir pics(picsFolder);
    if (!pics.mkpath(QStringLiteral("."))) return {Failure::NotWritten, picsFolder};
    const QString target = pics.filePath(name);
    if (QFileInfo::exists(target) && !replace) return {Failure::Exists, name};
    removeLeftovers(pics);

    QTemporaryDir work(pics.filePath(workPrefix + QStringLiteral("XXXXXX")));
    if (!work.isValid()) return {Failure::NotWritten, picsFolder};
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);

    struct Job {
        QString from;
        QString to;
        ImportOutcome outcome;
    };
    std::vector<Job> jobs;
    for (int slot = 0; slot < DeckImportPlan::SlotCount; ++slot)
        if (const int picture = plan.pictureAt(slot); picture >= 0)
            jobs.push_back({plan.pictures()[picture].path, importedFileName(slot), {}});

    // Each picture is read, converted and written on its own, as many at once as there are
    // cores; the first failure stops the rest.
    std::atomic<bool> stop{false};
    const auto stopped = [&] { return stop.load() || (progress && progress->cancelled.load()); };
    QThreadPool pool;
    for (Job& job : jobs) {
        pool.start([&job, &stop, &stopped, &work, progress] {
            if (stopped()) return;
            const auto bytes = importedPicture(job.from);
            if (!bytes) {
                job.outcome = {Failure::Unreadable, job.from};
                stop = true;
                return;
            }
            const WriteOutcome written = writeWholeFile(work.filePath(job.to), *bytes);
            if (!written) {
                job.outcome = {Failure::NotWritten, written.path(), written.reason()};
                stop = true;
                return;
            }
            if (progress) ++progress->done;
        });
    }
    pool.waitForDone();
    for (const Job& job : jobs)
        if (!job.outcome.ok()) return job.outcome;
    if (progress && progress->cancelled) return {Failure::Cancelled, QString()};

    // The complete deck takes its name; a deck it replaces steps aside until then.
    QString aside;
    if (QFileInfo::exists(target)) {
        if (!replace) return {Failure::Exists, name};
        aside = u'.' + name + replacedInfix + QUuid::createUuid().toString(QUuid::Id128).left(8);
        if (!pics.rename(name, aside)) return {Failure::NotWritten, target};
    }
    if (!pics.rename(QFileInfo(work.path()).fileName(), name)) {
        if (!aside.isEmpty()) pics.rename(aside, name);
        return {Failure::NotWritten, target};
    }
    work.setAutoRemove(false);
    if (!aside.isEmpty()) {
        const QString old = pics.filePath(aside);
        if (QFileInfo(old).isDir())
            QDir(old).removeRecursively();
        else
            QFile::remove(old);
    }
    return {};
}

} // namespace core
