/*
 * Builds objects through the shared TemplateRegistry and then places them. Both placing variants
 * go through Create, so they start from the same reset transform, and a failed build comes back as
 * null from all three.
 */
#include "game/data/PrefabCreatorScript.h"

#include "engine/core/World.h"
#include "game/data/TemplateRegistry.h"

namespace mk {

eng::GameObject* PrefabCreatorScript::Create(const ObjectTemplateRef& ref, const PrefabData* entry) {
  eng::GameObject* go = TemplateRegistry::Shared().Build(ref, entry);
  if (go) go->GetTransform().SetPositionAndRotation(eng::Vec3{0.f}, eng::Quat{1.f, 0.f, 0.f, 0.f});
  return go;
}

eng::GameObject* PrefabCreatorScript::CreateInsideParent(const ObjectTemplateRef& ref,
                                                         eng::GameObject* parent, const PrefabData* entry) {
  eng::GameObject* go = Create(ref, entry);
  if (!go) return nullptr;
  if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
  // Set after attaching, so zero is measured from the parent; with a null parent the object simply
  // stays at the world origin.
  go->GetTransform().SetLocalPosition(eng::Vec3{0.f});
  return go;
}

eng::GameObject* PrefabCreatorScript::CreateInPosition(const ObjectTemplateRef& ref, eng::Vec3 position,
                                                       const PrefabData* entry) {
  eng::GameObject* go = Create(ref, entry);
  if (!go) return nullptr;
  // Placed before being switched on, so code that runs on activation finds the final position.
  go->GetTransform().SetPosition(position);
  go->SetActive(true);
  return go;
}

void PrefabCreatorScript::DestroyGameObject(eng::GameObject* object) {
  if (object) eng::Destroy(object);
}

}  // namespace mk
