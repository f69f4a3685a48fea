// The device's UTC clock, as a service the game reads through Clock::Now()
// and tests replace: a ManualClock is set and moved by hand, so timed events
// are tested without sleeping.
//   eng::ManualClock clock(eng::UtcSeconds(1'700'000'000));  // installed while it lives
//   clock.Advance(std::chrono::hours(25));
#pragma once

#include <chrono>
#include <cstdint>

namespace eng {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The UTC time `seconds` after 1970-01-01 00:00.
constexpr UtcTime UtcSeconds(std::int64_t seconds) { return UtcTime(std::chrono::seconds(seconds)); }
// Whole seconds from 1970-01-01 00:00 to `time`, rounded down.
std::int64_t SecondsSinceEpoch(UtcTime time);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual UtcTime UtcNow() const = 0;

  // The installed clock's time; the system clock when none is installed.
  static UtcTime Now();
  // Makes `clock` the one Now() reads (null puts the system clock back).
  static void Install(const Clock* clock);
};

// Reads the operating system's clock.
class SystemClock final : public Clock {
 public:
  UtcTime UtcNow() const override;
};

// A clock that stands still until moved; installs itself while it lives.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(UtcTime start);
  ~ManualClock() override;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  UtcTime UtcNow() const override { return _now; }
  void Set(UtcTime now) { _now = now; }
  void Advance(std::chrono::milliseconds by) { _now += by; }
  // Moves on by a frame's length; parts of a millisecond carry over to the next call.
  void AdvanceSeconds(double seconds);

 private:
  UtcTime _now;
  double _carryMs = 0;
  const Clock* _previous;
};

}  // namespace eng
