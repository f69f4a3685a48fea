// A value or the reason there is none, for work that can fail on input the
// game does not control (files, JSON). g++ 12 has no std::expected.
//   Result<Json> r = ReadJsonFile(path);
//   if (!r) { Log::Error(r.Error()); return Fail(r); }
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace eng {

// Why a result failed, for callers that react differently (a missing save
// means a fresh start; a broken one is moved aside).
enum class ErrorKind : std::uint8_t {
  None,      // the result holds a value
  Failed,    // anything else: the OS refused, a write fell short
  NotFound,  // the file or folder does not exist
  Invalid,   // the input is malformed: an unsafe name, bad JSON
};

// The error half of a Result; converts to any Result<T>.
struct Failure {
  std::string message;
  ErrorKind kind = ErrorKind::Failed;
};

// A failure with a message (kind Failed unless given).
inline Failure Fail(std::string message, ErrorKind kind = ErrorKind::Failed) {
  assert(kind != ErrorKind::None && "Fail: ErrorKind::None is for results that hold a value");
  return Failure{std::move(message), kind};
}

template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_reference_v<T>, "Result<T&>: hold a pointer or a copy instead");

 public:
  template <class U = T>
  requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Failure> &&
           !std::is_same_v<std::remove_cvref_t<U>, Result>) Result(U&& value)
      : _value(std::forward<U>(value)) {}
  Result(Failure failure) : _error(std::move(failure.message)), _kind(failure.kind) {}

  bool Ok() const { return _value.has_value(); }
  explicit operator bool() const { return Ok(); }

  // The value; only on success (check Ok() first).
  T& Value() & { return (CheckValue(), *_value); }
  const T& Value() const& { return (CheckValue(), *_value); }
  // Moved out of a temporary, so `f().Value()` never dangles.
  T Value() && { return (CheckValue(), std::move(*_value)); }
  // The value, or `fallback` on failure.
  T ValueOr(T fallback) const& { return Ok() ? *_value : std::move(fallback); }
  T ValueOr(T fallback) && { return Ok() ? std::move(*_value) : std::move(fallback); }

  // The error message; empty on success.
  const std::string& Error() const { return _error; }
  ErrorKind Kind() const { return _kind; }
  bool IsNotFound() const { return _kind == ErrorKind::NotFound; }

 private:
  void CheckValue() const {
    assert(Ok() && "Result::Value on a failed result: check Ok() first, or use ValueOr()");
  }

  std::optional<T> _value;
  std::string _error;
  ErrorKind _kind = ErrorKind::None;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : _error(std::move(failure.message)), _kind(failure.kind) {}

  bool Ok() const { return _kind == ErrorKind::None; }
  explicit operator bool() const { return Ok(); }
  const std::string& Error() const { return _error; }
  ErrorKind Kind() const { return _kind; }
  bool IsNotFound() const { return _kind == ErrorKind::NotFound; }

 private:
  std::string _error;
  ErrorKind _kind = ErrorKind::None;
};

// Passes a failure on to a caller whose result holds another type.
template <class T>
Failure Fail(const Result<T>& failed) {
  assert(!failed.Ok() && "Fail(result): the result holds a value; only pass failures on");
  return Failure{failed.Error(), failed.Kind()};
}

// Prefixes a failure's message with context ("loading level 3: ...").
template <class T>
Failure Fail(std::string_view context, const Result<T>& failed) {
  assert(!failed.Ok() && "Fail(context, result): the result holds a value; only pass failures on");
  return Failure{std::string(context) + ": " + failed.Error(), failed.Kind()};
}

}  // namespace eng
