// A named signal that scene objects raise and listen to by reference, so
// screens and triggers can be wired together without knowing each other.
// Owned by the content like every data asset; its listener list is never saved.
#pragma once

#include <string>
#include <vector>

namespace mk {

class GameEventListener;

class GameEvent {
 public:
  explicit GameEvent(std::string name) : _name(std::move(name)) {}
  GameEvent(const GameEvent&) = delete;
  GameEvent& operator=(const GameEvent&) = delete;

  const std::string& Name() const { return _name; }

  // Appends the listener; one registered twice is called twice.
  void RegisterListener(GameEventListener* listener);
  // Removes its first occurrence.
  void UnregisterListener(GameEventListener* listener);
  // Calls every listener, last registered first. A listener may unregister
  // itself (or one already called) while it runs.
  void Raise();
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

 private:
  std::vector<GameEventListener*> _listeners;
  std::string _name;
};

}  // namespace mk
