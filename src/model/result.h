#pragma once

// What an operation that can fail came to: its value, or why it failed. Every
// reader and writer of the core answers this way; the caller words the
// failure for its user (FailureMessage) and decides what to do.

#include "model/keyed_text.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace skarvion {

// Why something failed. A failure that has a whole message in the language
// table carries its key (the text shows the subject for its %s); one that has
// none names the subject and the field and says why: in the program's own
// words as `why` (shown in the user's language), or in the words of the
// system that refused as `detail`.
struct Failure {
    std::string key; // language key of the message; empty when `why` or `detail` says why
    QString subject; // the file concerned
    QString field;   // the JSON path of the field concerned, when there is one
    QString detail;  // why, in the system's words, when `why` is empty
    KeyedText why{}; // why, in the program's words

    bool operator==(const Failure&) const = default;
};

// A value of T, or the failure E that stopped the operation. Ask ok() before
// taking the value; there is deliberately no conversion to bool, whose
// meaning a reader would have to guess.
template <class T, class E = Failure> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const E& failure() const { return std::get<1>(state_); }

  private:
    std::variant<T, E> state_;
};

// Success with nothing to hand back, or the failure.
template <class E> class [[nodiscard]] Result<void, E> {
  public:
    Result() = default; // success
    Result(E failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_.has_value(); }
    const E& failure() const { return failure_.value(); }

  private:
    std::optional<E> failure_;
};

using Status = Result<void>;

} // namespace skarvion
