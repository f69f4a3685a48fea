/*
 * Serves UTC time through one process-wide clock pointer, with the system clock as fallback. Each
 * ManualClock remembers the clock it replaced, so nested ones unwind when destroyed in reverse
 * order.
 */
#include "engine/services/Clock.h"

namespace eng {
namespace {
const Clock* s_installed = nullptr;
}

std::int64_t SecondsSinceEpoch(UtcTime time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

UtcTime Clock::Now() {
  if (s_installed) return s_installed->UtcNow();
  return SystemClock().UtcNow();
}

void Clock::Install(const Clock* clock) { s_installed = clock; }

UtcTime SystemClock::UtcNow() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

ManualClock::ManualClock(UtcTime start) : _now(start), _previous(s_installed) { Install(this); }

void ManualClock::AdvanceSeconds(double seconds) {
  // Whole milliseconds move the clock and the fraction waits: at 1/60 s (16.67 ms) the first call
  // adds 16, the second 17.
  _carryMs += seconds * 1000.0;
  const auto whole = static_cast<std::int64_t>(_carryMs);
  _carryMs -= static_cast<double>(whole);
  _now += std::chrono::milliseconds(whole);
}

ManualClock::~ManualClock() {
  // If another clock has been installed since, it stays in place.
  if (s_installed == this) Install(_previous);
}

}  // namespace eng
