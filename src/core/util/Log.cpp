/*
 * Writes each Failure as one warning line in the lcCore category, naming its path, its kind, its
 * line when known and its detail.
 */
#include "Log.h"

#include "core/util/Outcome.h"

Q_LOGGING_CATEGORY(lcCore, "quorvane.core")

namespace core {
namespace {

const char* kindName(Failure::Kind kind) {
    switch (kind) {
    case Failure::Kind::Missing:
        return "missing";
    case Failure::Kind::NotAFile:
        return "not a regular file";
    case Failure::Kind::TooLarge:
        return "too large";
    case Failure::Kind::Unreadable:
        return "could not be read";
    case Failure::Kind::EndsEarly:
        return "ends too soon";
    case Failure::Kind::Damaged:
        return "damaged";
    case Failure::Kind::NotWritten:
        return "could not be written";
    }
    // Reached only for a value outside the enum's cases.
    return "failed";
}

} // namespace

const Failure& logged(const Failure& f) {
    QString text = f.path + u' ' + QLatin1String(kindName(f.kind));
    if (f.line > 0) text += QStringLiteral(" at line ") + QString::number(f.line);
    if (!f.detail.isEmpty()) text += QStringLiteral(": ") + f.detail;
    qCWarning(lcCore).noquote() << text;
    return f;
}

} // namespace core
