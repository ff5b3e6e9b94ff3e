#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSettings;

namespace platform {

// The per-user settings key. Values keep their kind: a text value is never read as a number and a
// number is never read as a text. On Windows this is the registry key
// HKEY_CURRENT_USER\SOFTWARE\Ostrelmark\Tarot; elsewhere a file in the registry's export form at
// the standard per-user configuration place (for example ~/.config/Ostrelmark/Tarot.reg), read
// once when the store is made and written by the program's file writer.
class SettingsStore {
public:
    // With an empty path the standard place is used; tests pass a file of their own.
    explicit SettingsStore(const QString& filePath = {});
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Empty when the value is missing or is not stored as text.
    std::optional<QString> readText(const QString& name) const;
    // Empty when the value is missing or is not stored as a 32-bit number.
    std::optional<qint32> readInteger(const QString& name) const;

    void writeText(const QString& name, const QString& value);
    void writeInteger(const QString& name, qint32 value);

    // Where the settings are kept: the file, or the registry key.
    QString location() const;
    // Whether they are kept in the file at location(), whose content fileContents() gives;
    // otherwise the registry keeps them and syncRegistry() writes them.
    bool keptInFile() const { return !registry_; }
    QByteArray fileContents() const;
    // Writes pending changes to the registry; false when they could not be written.
    bool syncRegistry();

private:
    std::unique_ptr<QSettings> registry_;
    QString file_;
    QVariantMap values_;
};

} // namespace platform
