/*
 * Turns a failure into text for the user. failureReason gives the reason for the failure's kind in
 * the pack's words. failureMessage puts the lead, the file's path in the platform's separators and
 * that reason on separate lines.
 */
#include "FailureMessage.h"

#include "core/lang/InterfaceTexts.h"
#include "core/util/Outcome.h"

#include <QDir>

namespace core {

QString failureReason(const Failure& f, const InterfaceTexts& texts) {
    QString reason;
    switch (f.kind) {
    case Failure::Kind::Missing:
        reason = texts.text(Text::FileMissing);
        break;
    case Failure::Kind::NotAFile:
        reason = texts.text(Text::NotAFile);
        break;
    case Failure::Kind::TooLarge:
        reason = texts.text(Text::FileTooLarge);
        break;
    case Failure::Kind::Unreadable:
        reason = texts.text(Text::FileUnreadable);
        if (!f.detail.isEmpty()) reason += u' ' + f.detail;
        break;
    case Failure::Kind::EndsEarly:
        reason = texts.text(Text::FileEndsEarly);
        break;
    case Failure::Kind::Damaged:
        reason = f.line > 0 ? texts.text(Text::DamagedLine) + u' ' + QString::number(f.line)
                            : texts.text(Text::FileDamaged);
        break;
    case Failure::Kind::NotWritten:
        // There is no pack text for this kind; the detail is the whole reason.
        reason = f.detail;
        break;
    }
    return reason;
}

QString failureMessage(const QString& lead, const Failure& f, const InterfaceTexts& texts) {
    // Write failures take their wording from writeFailureMessage instead of the lines built below.
    if (f.kind == Failure::Kind::NotWritten) return writeFailureMessage(lead, f);
    const QString reason = failureReason(f, texts);
    QString text = lead;
    if (!f.path.isEmpty()) text += u'\n' + QDir::toNativeSeparators(f.path);
    return text + u'\n' + reason;
}

QString failureMessage(const QString& lead, const Outcome& outcome, const InterfaceTexts& texts) {
    // A success gives the lead alone.
    return outcome ? lead : failureMessage(lead, outcome.failure(), texts);
}

} // namespace core
