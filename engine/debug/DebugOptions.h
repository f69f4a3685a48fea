// Named actions level designers trigger from the debug panel ("DataClear",
// "NextLevel"). An object registers while it is enabled and keeps the
// registration; dropping it removes the option, so no callback outlives its
// owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct DebugOptionsState;
}

// Removes its option when destroyed or reset. Outliving the registry is fine.
class DebugOptionRegistration {
 public:
  DebugOptionRegistration() = default;
  DebugOptionRegistration(std::weak_ptr<detail::DebugOptionsState> state, std::uint64_t id)
      : _state(std::move(state)), _id(id) {}
  DebugOptionRegistration(DebugOptionRegistration&& other) noexcept;
  DebugOptionRegistration& operator=(DebugOptionRegistration&& other) noexcept;
  DebugOptionRegistration(const DebugOptionRegistration&) = delete;
  DebugOptionRegistration& operator=(const DebugOptionRegistration&) = delete;
  ~DebugOptionRegistration() { Reset(); }

  void Reset();
  bool Active() const;

 private:
  std::weak_ptr<detail::DebugOptionsState> _state;
  std::uint64_t _id = 0;
};

struct DebugOption {
  std::string Container;  // who registered it, e.g. "LevelManager"
  std::string Name;       // the button's label, e.g. "NextLevel"
};

class DebugOptions {
 public:
  DebugOptions();
  ~DebugOptions();
  DebugOptions(const DebugOptions&) = delete;
  DebugOptions& operator=(const DebugOptions&) = delete;

  // The registry the game and the panel share.
  static DebugOptions& Shared();

  // Adds an option; it lives as long as the returned registration.
  [[nodiscard]] DebugOptionRegistration Register(std::string containerName, std::string optionName,
                                                 std::function<void()> action);
  // Live options, oldest registration first.
  std::vector<DebugOption> Options() const;
  std::size_t Count() const;
  // Runs the oldest live option called `name`; false (and an error line) when none is.
  bool Invoke(std::string_view name);
  // Runs the option at `index` in Options(); false when out of range.
  bool InvokeAt(std::size_t index);

 private:
  std::shared_ptr<detail::DebugOptionsState> _state;
};

}  // namespace eng
