/*
 * Connects game events to the responses listed in eventData while the component is enabled.
 * Enabling maps each event to its entry and registers once per event. A raise finds its entry in
 * that map, and disabling unregisters through it.
 */
#include "game/data/GameEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GameEvent.h"

namespace mk {

void GameEventListener::OnEnable() {
  _eventDataDic.clear();
  for (EventData& entry : eventData) {
    if (!entry.event) continue;
    // The map points into eventData, so that vector must not be resized while the listener is
    // enabled.
    if (!_eventDataDic.emplace(entry.event, &entry).second) {
      // A second entry for one event would make it answer twice; the first one stands.
      eng::Log::Error("GameEventListener '" + GetGameObject().Name() + "': event '" + entry.event->Name() +
                      "' is listed twice; merge its responses into one entry");
      continue;
    }
    entry.event->RegisterListener(this);
  }
}

void GameEventListener::OnDisable() {
  for (auto& [event, entry] : _eventDataDic) entry->event->UnregisterListener(this);
  _eventDataDic.clear();
}

void GameEventListener::OnEventRaised(GameEvent& gameEvent) {
  auto it = _eventDataDic.find(&gameEvent);
  if (it == _eventDataDic.end()) return;
  for (eng::Event<>& response : it->second->response) response.Raise();
}

}  // namespace mk
