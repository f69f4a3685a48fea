#include "game/ui/DataWidgetAnims.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace mk {
namespace {

// Lands the icon at scale 1 once its tween ends, if it still exists.
auto BackToOne(eng::Transform& icon) {
  return [ref = eng::Ref<eng::GameObject>(&icon.GetGameObject())] {
    if (eng::GameObject* go = ref.Get()) go->GetTransform().SetLocalScale(eng::Vec3(1.f));
  };
}

}  // namespace

void PunchIcon(eng::Transform& icon) {
  // A punch ends where it started: start it from 1 so quick changes never leave it swollen.
  eng::Tween::Kill(icon);
  icon.SetLocalScale(eng::Vec3(1.f));
  eng::Tween::PunchScale(icon, eng::Vec3(0.25f), 0.25f, 0, 0.f).OnComplete(BackToOne(icon));
}

void ShakeIcon(eng::Transform& icon) {
  eng::Tween::ShakeScale(icon, 0.1f, 0.5f, 1, 0.f, true).OnComplete(BackToOne(icon));
}

}  // namespace mk
