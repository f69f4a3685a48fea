/*
 * Raises the event list only for colliders whose object carries the Player tag.
 */
#include "game/data/GameEventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace mk {

void GameEventTrigger::OnTriggerEnter(eng::Collider& other) {
  if (other.GetGameObject().CompareTag(kPlayerTag)) _onEvent.Raise();
}

}  // namespace mk
