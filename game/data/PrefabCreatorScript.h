// Creating and destroying copies of object templates.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

class PrefabData;

struct PrefabCreatorScript {
  // A copy at the world origin, no rotation.
  static eng::GameObject* Create(const ObjectTemplateRef& ref, const PrefabData* entry = nullptr);
  // A copy attached to `parent` at local position zero.
  static eng::GameObject* CreateInsideParent(const ObjectTemplateRef& ref, eng::GameObject* parent,
                                             const PrefabData* entry = nullptr);
  // A copy at `position`, no rotation, switched on.
  static eng::GameObject* CreateInPosition(const ObjectTemplateRef& ref, eng::Vec3 position,
                                           const PrefabData* entry = nullptr);
  // Destroyed at the end of the frame.
  static void DestroyGameObject(eng::GameObject* object);
};

}  // namespace mk
