#include "Clock.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace platform {

qint64 SystemClock::nowMs() const {
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

quint32 SystemClock::tickCount() const {
    return static_cast<quint32>(QDeadlineTimer::current().deadline());
}

} // namespace platform
