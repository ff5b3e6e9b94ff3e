// The office bridge's module: the program loads it when the first Writer document is made.
#include "platform/office/UnoOffice.h"

extern "C" Q_DECL_EXPORT platform::office::OfficeBridge*
quorvane_make_office(const platform::office::OfficeOptions& options) {
    try {
        return new platform::office::UnoOffice(options);
    } catch (...) {
        return nullptr;
    }
}
