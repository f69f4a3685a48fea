// Creates a level mode's objects (features, tutorial, rules and actions) in a
// fixed order, under the "Level Elements" object; each registers itself
// with its manager when created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace mk {

class LevelSettingSO;

class LevelSettingsManager : public eng::Component {
 public:
  static constexpr const char* SpawnParentName = "Level Elements";

  // Holds the mode's objects; made when first needed.
  eng::Ref<eng::GameObject> spawnParentObj;

  // Destroys the previous mode objects, then creates the mode's objects in order.
  void Create(const LevelSettingSO* levelSettingSO, bool tutorial);
};

}  // namespace mk
