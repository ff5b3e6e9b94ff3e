#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace core {

// Why something could not be read, written or made: what kind of failure, the file it concerns,
// and the detail behind it (the system's reason, or what was wrong in the file).
struct Failure {
    enum class Kind {
        Missing,    // no such file
        NotAFile,   // a folder, a pipe, a device
        TooLarge,   // beyond what a file of its kind can hold
        Unreadable, // the system refused or broke off the read
        EndsEarly,  // read, but lines are missing
        Damaged,    // read, but not what the file must hold
        NotWritten, // the system refused or broke off the write
    };
    Kind kind = Kind::Damaged;
    QString path;
    // The system's words for Unreadable and NotWritten; for Damaged, what was wrong, in English
    // (for the log).
    QString detail;
    int line = 0; // the damaged line, counted from 1; 0 when no one line is to blame

    static Failure notWritten(QString path, QString reason) {
        return {Kind::NotWritten, std::move(path), std::move(reason), 0};
    }
    static Failure damaged(QString path, int line, QString detail) {
        return {Kind::Damaged, std::move(path), std::move(detail), line};
    }
    // The same failure, of the file at `path`.
    Failure at(QString file) const {
        Failure f = *this;
        f.path = std::move(file);
        return f;
    }
};

// Done, or a failure with its reason.
class [[nodiscard]] Outcome {
public:
    Outcome() = default;
    Outcome(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return !failure_; }
    // Only when it failed.
    const Failure& failure() const { return *failure_; }
    // The file concerned and the detail, empty when done.
    QString path() const { return failure_ ? failure_->path : QString(); }
    QString reason() const { return failure_ ? failure_->detail : QString(); }

private:
    std::optional<Failure> failure_;
};

// A value, or a failure with its reason.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Failure failure) : v_(std::move(failure)) {}

    explicit operator bool() const { return v_.index() == 0; }
    T& operator*() { return std::get<0>(v_); }
    const T& operator*() const { return std::get<0>(v_); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }
    T value_or(T other) const { return *this ? **this : std::move(other); }
    // Only when it failed.
    const Failure& failure() const { return std::get<1>(v_); }
    Outcome outcome() const { return *this ? Outcome() : Outcome(failure()); }

private:
    std::variant<T, Failure> v_;
};

// The message of a failed write: `lead`, then the file and the system's reason, each on a line of
// its own. (Failures to read are told with the pack's words: failureMessage in lang/.)
QString writeFailureMessage(const QString& lead, const Failure& failure);

// A write's outcome: done, or the file that could not be written and the system's reason.
using WriteOutcome = Outcome;

} // namespace core
