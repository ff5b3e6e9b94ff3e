#include "ShellOpener.h"

#include "platform/Log.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace platform {

DesktopShellOpener::DesktopShellOpener() : queries_(std::make_unique<QObject>()) {}

DesktopShellOpener::~DesktopShellOpener() {
    // Questions still open are dropped: their processes end without answering.
    for (QProcess* query : queries_->findChildren<QProcess*>()) {
        query->disconnect();
        query->kill();
        query->waitForFinished(500);
    }
}

bool DesktopShellOpener::openFile(const QString& path) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
    qCWarning(lcPlatform).noquote() << path << "could not be opened with the desktop";
    return false;
}

bool DesktopShellOpener::openUrl(const QString& url) {
    if (QDesktopServices::openUrl(QUrl(url))) return true;
    qCWarning(lcPlatform).noquote() << url << "could not be opened with the desktop";
    return false;
}

void DesktopShellOpener::askHandlerFor(const QString& path, QObject* context,
                                       std::function<void(bool)> answer) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(path);
    Q_UNUSED(context);
    answer(true); // the shell itself offers to choose a program
#else
    const QString type =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    if (const auto it = known_.constFind(type); it != known_.constEnd()) {
        answer(it.value());
        return;
    }
    const bool running = waiting_.contains(type);
    waiting_[type].append({context != nullptr, context, std::move(answer)});
    if (running) return;

    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        settle(type, false);
        return;
    }
    auto* query = new QProcess(queries_.get());
    query->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(query, &QProcess::finished, query,
                     [this, query, type](int exitCode, QProcess::ExitStatus status) {
                         const bool found = status == QProcess::NormalExit && exitCode == 0 &&
                                            !query->readAllStandardOutput().trimmed().isEmpty();
                         query->deleteLater();
                         settle(type, found);
                     });
    QObject::connect(query, &QProcess::errorOccurred, query,
                     [this, query, type](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return; // finished follows
                         query->deleteLater();
                         settle(type, false);
                     });
    constexpr int timeLimitMs = 2000;
    QTimer::singleShot(timeLimitMs, query, [query] { query->kill(); });
    query->start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
#endif
}

void DesktopShellOpener::settle(const QString& type, bool found) {
    known_.insert(type, found);
    const QList<Waiting> waiting = waiting_.take(type);
    for (const Waiting& w : waiting)
        if (!w.guarded || w.context) w.answer(found);
}

} // namespace platform
