#include "EndRequests.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {

constexpr std::array<int, 3> endSignals = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do next to nothing: it writes one byte into a socket whose other end the
// event loop watches. These are the only values the handler touches.
int wakeUp[2] = {-1, -1};
struct sigaction previous[endSignals.size()];

void onEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeUp[0], &byte, 1);
}

} // namespace

EndRequests::EndRequests(QObject* parent) : QObject(parent) {
    if (wakeUp[0] >= 0) return; // another one owns the signals
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeUp) != 0) {
        wakeUp[0] = wakeUp[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndRequests::readPending);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < endSignals.size(); ++i)
        ::sigaction(endSignals[i], &action, &previous[i]);
}

EndRequests::~EndRequests() {
    if (!notifier_) return;
    for (size_t i = 0; i < endSignals.size(); ++i)
        ::sigaction(endSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(wakeUp[0]);
    ::close(wakeUp[1]);
    wakeUp[0] = wakeUp[1] = -1;
}

void EndRequests::readPending() {
    char bytes[16];
    if (::read(wakeUp[1], bytes, sizeof bytes) > 0) emit requested();
}

#else

EndRequests::EndRequests(QObject* parent) : QObject(parent) {}
EndRequests::~EndRequests() = default;
void EndRequests::readPending() {}

#endif

} // namespace platform
