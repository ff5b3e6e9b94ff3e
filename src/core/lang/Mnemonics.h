#pragma once

#include <QChar>
#include <QString>

namespace core {

// A menu caption marks its Alt letter with "&" ("&Open...", "&&" for an ampersand itself).
// Everywhere else (a button, a window's title, a label, a report) the caption is shown without it.
QString withoutMnemonic(const QString& caption);

// The letter that follows the caption's "&", upper-cased; a null QChar when it has none.
QChar mnemonicLetter(const QString& caption);

} // namespace core
