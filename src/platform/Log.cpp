#include "Log.h"

Q_LOGGING_CATEGORY(lcPlatform, "quorvane.platform")
