// Runs its event list when the player's collider enters its trigger volume.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace mk {

class GameEventTrigger : public eng::Component {
 public:
  static constexpr const char* kPlayerTag = "Player";

  eng::Event<>& OnEvent() { return _onEvent; }
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Event<> _onEvent;
};

}  // namespace mk
