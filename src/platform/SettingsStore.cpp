#include "SettingsStore.h"

#include "RegistryExportFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <limits>

namespace platform {
namespace {

// A settings file holds a few hundred bytes; anything near this is no settings file.
constexpr qint64 MaxFileBytes = 1 << 20;

QByteArray readSettingsFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.read(MaxFileBytes + 1);
    return bytes.size() > MaxFileBytes ? QByteArray() : bytes;
}

} // namespace

SettingsStore::SettingsStore(const QString& filePath) : file_(filePath) {
#ifdef Q_OS_WIN
    if (filePath.isEmpty()) {
        registry_ = std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Ostrelmark\\Tarot"),
            QSettings::NativeFormat);
        return;
    }
#endif
    if (file_.isEmpty())
        file_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/Ostrelmark/Tarot.reg");
    values_ = readRegistryExport(readSettingsFile(file_));
}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::readText(const QString& name) const {
    const QVariant v = registry_ ? registry_->value(name) : values_.value(name);
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

std::optional<qint32> SettingsStore::readInteger(const QString& name) const {
    const QVariant v = registry_ ? registry_->value(name) : values_.value(name);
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
    if (registry_)
        registry_->setValue(name, value);
    else
        values_.insert(name, value);
}

void SettingsStore::writeInteger(const QString& name, qint32 value) {
    if (registry_)
        registry_->setValue(name, value);
    else
        values_.insert(name, value);
}

QString SettingsStore::location() const {
    return registry_ ? registry_->fileName() : file_;
}

QByteArray SettingsStore::fileContents() const {
    return writeRegistryExport(values_);
}

bool SettingsStore::syncRegistry() {
    if (!registry_) return false;
    registry_->sync();
    return registry_->status() == QSettings::NoError;
}

} // namespace platform
