// Reacts to game events: for each event it lists, a set of event lists to run
// when that event is raised. Registered with its events while enabled.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace mk {

class GameEvent;

class GameEventListener : public eng::Component {
 public:
  struct EventData {
    GameEvent* event = nullptr;  // owned by the content
    std::vector<eng::Event<>> response;
  };
  std::vector<EventData> eventData;

  void OnEnable() override;
  void OnDisable() override;
  // Runs the responses of `gameEvent`'s entry, in order.
  void OnEventRaised(GameEvent& gameEvent);

 private:
  std::unordered_map<const GameEvent*, EventData*> _eventDataDic;
};

}  // namespace mk
