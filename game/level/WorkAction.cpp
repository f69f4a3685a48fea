#include "game/level/WorkAction.h"

#include "engine/core/World.h"
#include "game/units/Unit.h"

namespace mk {

void WorkAction::SetUnit(Unit* unit) { ActionUnit = unit; }

void WorkAction::ActionEnd() {
  // The callback may play this action again (replacing the callback) or
  // destroy it, so it runs from a copy and the action is checked afterwards.
  const eng::Ref<WorkAction> self(this);
  if (std::function<void()> end = _endAction) end();
  if (self && otoDestroy) eng::Destroy(&GetGameObject());
}

}  // namespace mk
