#pragma once

#include <QString>

namespace core {

class InterfaceTexts;
struct Failure;
class Outcome;

// What was wrong with a file, in the pack's words ("damaged line 4"); the system's reason for a
// failed write.
QString failureReason(const Failure& failure, const InterfaceTexts& texts);
// What the user is told of a failure: `lead` (the program's message for what could not be done),
// then the file and what was wrong with it in the pack's words, each on a line of its own.
QString failureMessage(const QString& lead, const Failure& failure, const InterfaceTexts& texts);
// `lead` alone when the outcome is no failure.
QString failureMessage(const QString& lead, const Outcome& outcome, const InterfaceTexts& texts);

} // namespace core
