#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVariantMap>

namespace platform {

// The text form of a registry export, which keeps the two value kinds apart:
//   "name"="text"            a text value (\" and \\ escaped)
//   "name"=dword:0011554f    a 32-bit number
// Lines that are neither (a header, a damaged line) are skipped, so a damaged file loses only the
// damaged values. A number is held in memory as a qint32 and a text as a QString.
QVariantMap readRegistryExport(QByteArrayView bytes);
QByteArray writeRegistryExport(const QVariantMap& values);

} // namespace platform
