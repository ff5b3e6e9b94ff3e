#pragma once

#include <QLoggingCategory>

// What the program's contact with the operating system logs: a picture that cannot be decoded, a
// file the desktop cannot open.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
