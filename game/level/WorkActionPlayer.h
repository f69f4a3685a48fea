// Plays a copy of a work-action template from a bound event (a button, say)
// and runs its own event list when that action ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

class WorkAction;

class WorkActionPlayer : public eng::Component {
 public:
  std::vector<std::function<void()>> endAction;  // run in order when the played action ends
  ObjectTemplateRef workActionPrefab;            // a template holding a WorkAction

  // Creates the template at this object's position and plays its action;
  // returns the action, null (logged) when the template gives none.
  eng::Ref<WorkAction> PlayAction();
  // Runs the endAction list.
  void EndAction();
};

}  // namespace mk
