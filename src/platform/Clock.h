#pragma once

#include <QtGlobal>

namespace platform {

// A millisecond clock. The program uses the system one; tests put in a clock they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start, never going backwards.
    virtual qint64 nowMs() const = 0;
    // The low 32 bits of the system's millisecond tick count (used where a name is made of it).
    virtual quint32 tickCount() const { return static_cast<quint32>(nowMs()); }
};

class SystemClock final : public Clock {
public:
    qint64 nowMs() const override;
    quint32 tickCount() const override;
};

} // namespace platform
