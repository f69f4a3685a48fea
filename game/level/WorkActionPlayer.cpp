/*
 * Copies the action template, plays it and runs the endAction handlers through EndAction once the
 * action ends.
 */
#include "game/level/WorkActionPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/level/WorkAction.h"

namespace mk {

eng::Ref<WorkAction> WorkActionPlayer::PlayAction() {
  eng::GameObject* copy = PrefabCreatorScript::CreateInPosition(workActionPrefab, GetTransform().Position());
  if (!copy) return nullptr;  // the registry said why
  const eng::Ref<WorkAction> action = copy->GetComponent<WorkAction>();
  if (!action) {
    eng::Log::Error("WorkActionPlayer: template '" + workActionPrefab.name +
                    "' has no WorkAction on its root; nothing to play");
    eng::Destroy(copy);
    return nullptr;
  }
  // Plays at once: an action that ends inside ActionPlay runs the handlers before PlayAction
  // returns. The reference to this player skips them if it was destroyed meanwhile.
  action->SetActionData([self = eng::Ref<WorkActionPlayer>(this)] {
    if (self) self->EndAction();
  });
  return action;
}

void WorkActionPlayer::EndAction() {
  // A handler may change the list; run the list as it was.
  const auto handlers = endAction;
  for (const auto& handler : handlers)
    if (handler) handler();
}

}  // namespace mk
