#pragma once

#include "platform/office/OfficeBridge.h"

#include <QThreadPool>

#include <functional>
#include <memory>

namespace platform::office {

// The office bridge of one run of the program: made when it is first needed, given work to do
// in the background (ending an office a killed run left, starting the office before it is
// needed), and told when the program ends, so an office the program started ends with it.
class OfficeKeeper {
public:
    using Maker = std::function<std::shared_ptr<OfficeBridge>()>;
    explicit OfficeKeeper(Maker make);
    // Ends the office as shutDown does, if that has not been done.
    ~OfficeKeeper();
    OfficeKeeper(const OfficeKeeper&) = delete;
    OfficeKeeper& operator=(const OfficeKeeper&) = delete;

    std::shared_ptr<OfficeBridge> bridge();

    // At start-up, when the office's profile is there (the office was used before): ends, in the
    // background, an office a killed run left behind.
    void endLeftOffice(bool profileExists);
    // Starts the office in the background and loads an empty hidden document into it, its text
    // in `language`, so that the next document finds both ready.
    void prepare(const QLocale& language);
    // The program ends: waits for the background work (every wait of which is bounded), then
    // ends an office this program started that holds no document of the user's.
    void shutDown();

private:
    void inBackground(std::function<void(OfficeBridge&)> job);

    Maker make_;
    std::shared_ptr<OfficeBridge> bridge_;
    QThreadPool background_; // one job at a time
    bool ended_ = false;
};

} // namespace platform::office
