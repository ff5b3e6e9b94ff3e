#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// The ways the system asks a running program to end without its window being closed: SIGTERM
// (a logout, a shutdown, `kill`), SIGHUP (the terminal went away) and SIGINT (Ctrl+C). Each
// arrives as `requested` on the main thread, so the program can save what it must before it
// goes. While this object lives it owns those signals; it gives them back when it goes. One at a
// time. On systems without these signals it never reports anything.
class EndRequests : public QObject {
    Q_OBJECT
public:
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

signals:
    void requested();

private:
    void readPending();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
