#include "SettingsStore.h"

#include "RegistryExportFormat.h"

#include <QSettings>

namespace platform {

SettingsStore::SettingsStore(const QString& filePath) {
#ifdef Q_OS_WIN
    if (filePath.isEmpty()) {
        settings_ = std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Ostrelmark\\Tarot"),
            QSettings::NativeFormat);
        return;
    }
#endif
    const QSettings::Format format = registryExportFormat();
    if (filePath.isEmpty())
        settings_ = std::make_unique<QSettings>(
            format, QSettings::UserScope, QStringLiteral("Ostrelmark"), QStringLiteral("Tarot"));
    else
        settings_ = std::make_unique<QSettings>(filePath, format);
    settings_->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::readText(const QString& name) const {
    const QVariant v = settings_->value(name);
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

std::optional<qint32> SettingsStore::readInteger(const QString& name) const {
    const QVariant v = settings_->value(name);
    // The registry hands back 32-bit numbers as int; a text that looks like a number is no number.
    if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::UInt &&
        v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return static_cast<qint32>(n);
}

void SettingsStore::writeText(const QString& name, const QString& value) {
    settings_->setValue(name, value);
}

void SettingsStore::writeInteger(const QString& name, qint32 value) {
    settings_->setValue(name, value);
}

bool SettingsStore::sync() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace platform

namespace platform {

QString SettingsStore::location() const {
    return settings_->fileName();
}

} // namespace platform
