#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace platform {

// Hands a file or web address to the desktop, which opens it with its usual program.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // False when the desktop could not start anything for it.
    virtual bool openFile(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
    // Asks whether the desktop knows a program for files of this kind (by the file's name) and
    // calls `answer` with the result: at once when that is known, else later from the event
    // loop. Never waits. When `context` is given and destroyed first, `answer` is not called.
    virtual void askHandlerFor(const QString& path, QObject* context,
                               std::function<void(bool)> answer) = 0;
};

class DesktopShellOpener final : public ShellOpener {
public:
    DesktopShellOpener();
    ~DesktopShellOpener() override;

    bool openFile(const QString& path) override;
    bool openUrl(const QString& url) override;
    // On freedesktop systems the first question about a kind of file runs `xdg-mime` in the
    // background (for at most two seconds); its answer is kept for the rest of the run.
    void askHandlerFor(const QString& path, QObject* context,
                       std::function<void(bool)> answer) override;

private:
    struct Waiting {
        bool guarded = false;
        QPointer<QObject> context;
        std::function<void(bool)> answer;
    };
    void settle(const QString& type, bool found);

    QHash<QString, bool> known_;             // by file type
    QHash<QString, QList<Waiting>> waiting_; // by file type, while xdg-mime runs
    std::unique_ptr<QObject> queries_;       // owns the running xdg-mime processes
};

} // namespace platform
