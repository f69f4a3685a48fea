/*
 * Keeps an enemy's place as a distance along the curve: each frame adds to it, then reads position
 * and heading back from the path. Popups only flip the pause flag, and nothing moves until SetPath
 * has given a path.
 */
#include "game/defense/EnemyPathFollower.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/ui/UIEvents.h"

namespace mk {

void EnemyPathFollower::OnEnable() {
  // The event reports later changes only, so a popup that is already open has to be read here.
  _paused = UIEvents::IsPopupActive;
  _popup = UIEvents::PopupActive.Subscribe([this](bool paused) { _paused = paused; });
}

void EnemyPathFollower::SetPath(eng::PathCreator* path) {
  _path = path;
  _distanceTravelled = 0.f;
  _pathChanged = path ? path->PathUpdated.Subscribe([this] { OnPathChanged(); }) : eng::Subscription{};
}

void EnemyPathFollower::OnPathChanged() {
  if (_path)
    _distanceTravelled = _path->GetVertexPath().GetClosestDistanceAlongPath(GetTransform().Position());
}

void EnemyPathFollower::Update() {
  if (!_path || _paused) return;
  _distanceTravelled += speed * eng::Time::DeltaTime();
  const eng::VertexPath& path = _path->GetVertexPath();
  const eng::Vec3 at = path.GetPointAtDistance(_distanceTravelled, endOfPathInstruction);
  eng::Vec3 ahead = path.GetDirectionAtDistance(_distanceTravelled, endOfPathInstruction);
  ahead.y = 0.f;  // walkers stay upright on any slope
  // A vertical stretch has no heading left once y is zero, and normalizing it would divide by
  // zero, so the old facing stays.
  if (glm::dot(ahead, ahead) > 1e-8f)
    GetTransform().SetPositionAndRotation(at, eng::LookRotation(glm::normalize(ahead)));
  else
    GetTransform().SetPosition(at);
}

bool EnemyPathFollower::AtEnd() const {
  return _path && endOfPathInstruction == eng::EndOfPathInstruction::Stop &&
         _distanceTravelled >= _path->GetVertexPath().Length();
}

}  // namespace mk
