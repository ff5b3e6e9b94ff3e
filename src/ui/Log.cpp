#include "Log.h"

Q_LOGGING_CATEGORY(lcUi, "quorvane.ui")
