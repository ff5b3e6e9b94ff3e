#pragma once

#include <QLoggingCategory>

// What the windows log: what they could not put on the screen (Qt's own translations, say).
Q_DECLARE_LOGGING_CATEGORY(lcUi)
