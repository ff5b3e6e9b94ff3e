/*
 * Builds the text of a failed write: the lead, the path with native separators, then the detail
 * when there is one.
 */
#include "Outcome.h"

#include <QDir>

namespace core {

QString writeFailureMessage(const QString& lead, const Failure& failure) {
    QString text = lead + u'\n' + QDir::toNativeSeparators(failure.path);
    if (!failure.detail.isEmpty()) text += u'\n' + failure.detail;
    return text;
}

} // namespace core
