#include "RegistryExportFormat.h"

#include <QStringDecoder>

namespace platform {
namespace {

const char* const header = "Windows Registry Editor Version 5.00";
const char* const keyLine = "[HKEY_CURRENT_USER\\SOFTWARE\\Ostrelmark\\Tarot]";

// Reads a quoted string starting at `pos` (on the opening quote); returns the end position after
// the closing quote, or -1 when the string is not closed.
qsizetype readQuoted(const QString& line, qsizetype pos, QString& out) {
    if (pos >= line.size() || line[pos] != u'"') return -1;
    out.clear();
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\\') {
            if (i + 1 >= line.size()) return -1;
            out += line[++i];
        } else if (c == u'"') {
            return i + 1;
        } else {
            out += c;
        }
    }
    return -1;
}

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\') out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

bool parseDword(QStringView digits, qint32& value) {
    if (digits.isEmpty() || digits.size() > 8) return false;
    bool ok = false;
    const uint v = digits.toUInt(&ok, 16);
    if (!ok) return false;
    value = static_cast<qint32>(v);
    return true;
}

} // namespace

QVariantMap readRegistryExport(QByteArrayView bytes) {
    QVariantMap map;
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    const auto lines = QStringView(text).split(u'\n');
    for (QStringView raw : lines) {
        const QString line = raw.trimmed().toString();
        if (!line.startsWith(u'"')) continue;
        QString name;
        qsizetype pos = readQuoted(line, 0, name);
        if (pos < 0 || name.isEmpty() || pos >= line.size() || line[pos] != u'=') continue;
        ++pos;
        if (pos < line.size() && line[pos] == u'"') {
            QString value;
            const qsizetype end = readQuoted(line, pos, value);
            if (end == line.size()) map.insert(name, value);
        } else if (line.mid(pos).startsWith(QLatin1String("dword:"))) {
            qint32 value = 0;
            if (parseDword(QStringView(line).mid(pos + 6), value)) map.insert(name, value);
        }
    }
    return map;
}

QByteArray writeRegistryExport(const QVariantMap& map) {
    QString out = QString::fromLatin1(header) + QStringLiteral("\r\n\r\n") +
                  QString::fromLatin1(keyLine) + QStringLiteral("\r\n");
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        out += quoted(it.key()) + u'=';
        if (it.value().typeId() == QMetaType::QString)
            out += quoted(it.value().toString());
        else
            out += QStringLiteral("dword:%1")
                       .arg(static_cast<quint32>(it.value().toInt()), 8, 16, QLatin1Char('0'));
        out += QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace platform
