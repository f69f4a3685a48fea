#include "game/data/GameEvent.h"

#include <algorithm>

#include "game/data/GameEventListener.h"

namespace mk {

void GameEvent::RegisterListener(GameEventListener* listener) {
  if (listener) _listeners.push_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
  auto it = std::find(_listeners.begin(), _listeners.end(), listener);
  if (it != _listeners.end()) _listeners.erase(it);
}

void GameEvent::Raise() {
  // By index from the end, so a listener leaving mid-raise skips no one.
  for (int i = static_cast<int>(_listeners.size()) - 1; i >= 0; --i)
    if (i < static_cast<int>(_listeners.size()))
      _listeners[static_cast<std::size_t>(i)]->OnEventRaised(*this);
}

}  // namespace mk
