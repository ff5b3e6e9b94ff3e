#pragma once

#include <QLoggingCategory>

namespace core {
struct Failure;
}

// What the core of the program logs: every failure once, with its reason and the file concerned.
Q_DECLARE_LOGGING_CATEGORY(lcCore)

namespace core {
// Logs the failure in the core's category and gives it back.
const Failure& logged(const Failure& failure);
} // namespace core
