/*
 * Keeps named callbacks in a list and runs them by name or by index. Register appends an entry and
 * hands back a registration holding its id and a weak pointer to the list; resetting or destroying
 * that registration removes the entry. Removal shifts later indexes, so an index from Options
 * holds only until then, while ids stay unique.
 */
#include "engine/debug/DebugOptions.h"

#include <cassert>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace detail {
struct DebugOptionsState {
  struct Entry {
    std::uint64_t id;
    DebugOption option;
    std::function<void()> action;
  };
  std::vector<Entry> entries;
  // Incremented before use, so the first id is 1 and 0 can mean no registration.
  std::uint64_t nextId = 0;

  void Remove(std::uint64_t id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
  }
};
}  // namespace detail

DebugOptionRegistration::DebugOptionRegistration(DebugOptionRegistration&& other) noexcept {
  *this = std::move(other);
}

DebugOptionRegistration& DebugOptionRegistration::operator=(DebugOptionRegistration&& other) noexcept {
  if (this != &other) {
    // Drops the option already held, which would otherwise stay listed with no owner.
    Reset();
    _state = std::move(other._state);
    // Leaves the source empty, so its destructor removes nothing.
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

void DebugOptionRegistration::Reset() {
  // The lock fails once the registry is gone, and there is nothing left to remove.
  if (auto s = _state.lock()) s->Remove(_id);
  _state.reset();
  _id = 0;
}

bool DebugOptionRegistration::Active() const { return _id != 0 && !_state.expired(); }

DebugOptions::DebugOptions() : _state(std::make_shared<detail::DebugOptionsState>()) {}
DebugOptions::~DebugOptions() = default;

DebugOptions& DebugOptions::Shared() {
  static DebugOptions shared;
  return shared;
}

DebugOptionRegistration DebugOptions::Register(std::string containerName, std::string optionName,
                                               std::function<void()> action) {
  assert(!optionName.empty() && "DebugOptions::Register: give the option a name for its button");
  assert(action && "DebugOptions::Register: pass the function the button should run");
  // A repeated name only warns; both entries are kept and InvokeAt can reach either.
  for (const auto& e : _state->entries)
    if (e.option.Name == optionName)
      Log::Warning("DebugOptions: \"" + optionName + "\" is already registered by \"" + e.option.Container +
                   "\"; Invoke by name runs the older one");
  const std::uint64_t id = ++_state->nextId;
  _state->entries.push_back({id, {std::move(containerName), std::move(optionName)}, std::move(action)});
  return DebugOptionRegistration(_state, id);
}

std::vector<DebugOption> DebugOptions::Options() const {
  std::vector<DebugOption> out;
  out.reserve(_state->entries.size());
  for (const auto& e : _state->entries) out.push_back(e.option);
  return out;
}

std::size_t DebugOptions::Count() const { return _state->entries.size(); }

bool DebugOptions::Invoke(std::string_view name) {
  for (std::size_t i = 0; i < _state->entries.size(); ++i)
    if (_state->entries[i].option.Name == name) return InvokeAt(i);
  Log::Error("DebugOptions: no option called \"" + std::string(name) + "\"");
  return false;
}

bool DebugOptions::InvokeAt(std::size_t index) {
  if (index >= _state->entries.size()) {
    Log::Error("DebugOptions: no option at index " + std::to_string(index) + " of " +
               std::to_string(_state->entries.size()));
    return false;
  }
  // A copy: the action may drop its own registration (NextLevel destroys the scene).
  const auto keep = _state;
  // The copy also survives an action that registers options and makes the list reallocate, and
  // keep holds the list itself alive.
  const std::function<void()> action = _state->entries[index].action;
  action();
  return true;
}

}  // namespace eng
