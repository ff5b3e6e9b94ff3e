#include "ArchiveCheck.h"

#include <QSet>

namespace core {
namespace {

// A name that would lead anywhere but below the folder it is unpacked into, on any system.
bool leadsOutside(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u'\0'))
        return true;
    // "C:" and the like: a drive on Windows.
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter()) return true;
    for (const QStringView part : QStringView(name).split(u'/'))
        if (part == u"..") return true;
    return false;
}

} // namespace

ArchiveVerdict checkArchiveListing(const QList<platform::ZipEntry>& entries) {
    using Kind = platform::ZipEntry::Kind;
    if (entries.size() > ArchiveEntryLimit) return {ArchiveRefusal::TooMany, {}};
    qint64 unpacked = 0;
    QSet<QString> names;
    for (const platform::ZipEntry& e : entries) {
        if (leadsOutside(e.name)) return {ArchiveRefusal::Outside, e.name};
        if (e.kind == Kind::Link || e.kind == Kind::Special) return {ArchiveRefusal::Link, e.name};
        if (names.contains(e.name)) return {ArchiveRefusal::Duplicate, e.name};
        names.insert(e.name);
        if (e.kind == Kind::Folder) continue;
        if (!e.readable) return {ArchiveRefusal::EntryDamaged, e.name};
        if (e.size < 0 || e.size > ArchiveUnpackedLimit - unpacked)
            return {ArchiveRefusal::TooBig, {}};
        unpacked += e.size;
    }
    return {};
}

} // namespace core
