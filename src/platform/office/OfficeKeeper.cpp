#include "OfficeKeeper.h"

namespace platform::office {

OfficeKeeper::OfficeKeeper(Maker make) : make_(std::move(make)) {
    background_.setMaxThreadCount(1);
}

OfficeKeeper::~OfficeKeeper() {
    shutDown();
}

std::shared_ptr<OfficeBridge> OfficeKeeper::bridge() {
    if (!bridge_ && make_) bridge_ = make_();
    return bridge_;
}

void OfficeKeeper::inBackground(std::function<void(OfficeBridge&)> job) {
    if (ended_) return;
    const std::shared_ptr<OfficeBridge> office = bridge();
    if (!office) return;
    background_.start([office, job = std::move(job)] { job(*office); });
}

void OfficeKeeper::endLeftOffice(bool profileExists) {
    if (profileExists) inBackground([](OfficeBridge& office) { office.endLeftOffice(); });
}

void OfficeKeeper::prepare(const QLocale& language) {
    inBackground([language](OfficeBridge& office) {
        try {
            office.prepareDocument(language);
        } catch (const OfficeError&) {
            // The document will try again and tell the user.
        }
    });
}

void OfficeKeeper::shutDown() {
    if (ended_) return;
    ended_ = true;
    background_.waitForDone();
    if (bridge_) bridge_->shutDown();
}

} // namespace platform::office
