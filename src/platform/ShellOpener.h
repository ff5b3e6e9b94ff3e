#pragma once

#include <QString>

namespace platform {

// Hands a file or web address to the desktop, which opens it with its usual program.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // False when the desktop could not start anything for it.
    virtual bool openFile(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
    // Whether the desktop knows a program for files of this kind (by the file's name).
    virtual bool hasHandlerFor(const QString& path) const = 0;
};

class DesktopShellOpener final : public ShellOpener {
public:
    bool openFile(const QString& path) override;
    bool openUrl(const QString& url) override;
    bool hasHandlerFor(const QString& path) const override;
};

} // namespace platform
