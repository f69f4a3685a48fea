/*
 * Turns the pivot by one limited step per call, so the caller has to call it once per physics step
 * while it should track something. Without a target it either faces the idle pivot or stays as it
 * is.
 */
#include "game/defense/LookToTarget.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace mk {

void LookToTarget::Rotate(eng::GameObject* target) {
  if (!target) {
    if (!afterLookForward || !lookPivot) return;
    target = lookPivot.Get();
  }
  if (!rotatePivotXZ) return;
  eng::Transform& pivot = rotatePivotXZ->GetTransform();
  eng::Vec3 direction = target->GetTransform().Position() - pivot.Position();
  if (afterLookForward) direction.y = 0.f;
  if (glm::dot(direction, direction) < 1e-8f) return;
  const eng::Quat want = eng::LookRotation(glm::normalize(direction));
  const eng::Quat now = pivot.Rotation();
  // The absolute value counts because q and -q are the same rotation. Within a fraction of a
  // degree the pivot snaps into place.
  if (std::abs(glm::dot(now, want)) > 1.f - 0.000001f) {
    pivot.SetRotation(want);
    return;
  }
  // A step of 0.02 s allows 5 degrees.
  pivot.SetRotation(eng::RotateTowards(now, want, RotateSpeed * eng::Time::FixedDeltaTime()));
}

}  // namespace mk
