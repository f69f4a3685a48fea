/*
 * Moves an object along a curve, one anchor per run of MoveToPositionIe. Progress is kept as a
 * distance along the curve in _distanceTravelled, while _targetCount names the next anchor; both
 * carry over from one run to the next. A path must be set before a run, and a change of the path
 * measures the distance again from where the object stands.
 */
#include "game/input/ABPathFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"
#include "engine/time/Time.h"

namespace mk {

void ABPathFollower::Awake() {
  eng::PathCreator* holder = pathHolder.Get();
  if (!holder) return;
  eng::Ref<ABPathFollower> self(this);
  _pathUpdated = holder->PathUpdated.Subscribe([self] {
    if (self) self->OnPathChanged();
  });
  SetPath(holder);
}

void ABPathFollower::Start() {
  if (pathHolder && otoStart) StartRoutine(MoveToPositionIe());
}

void ABPathFollower::SetPath(eng::PathCreator* newPath) {
  pathHolder = newPath;
  if (!newPath) return;
  const eng::BezierPath& path = newPath->Path();
  // Curve points are in the holder's space, so the first anchor is turned into a world position.
  GetTransform().SetPosition(newPath->GetTransform().TransformPoint(path.GetPoint(0)));
  OnPathChanged();
}

void ABPathFollower::OnPathChanged() {
  eng::PathCreator* holder = pathHolder.Get();
  if (!holder) return;
  // A changed curve has other lengths, so the old distance would point to a different place on it.
  _distanceTravelled = holder->GetVertexPath().GetClosestDistanceAlongPath(GetTransform().Position());
}

eng::Routine ABPathFollower::MoveToPositionIe() {
  eng::Ref<eng::PathCreator> holder = pathHolder;
  if (!holder) {
    eng::Log::Warning("ABPathFollower: no path to follow; call SetPath before the move");
    co_return;
  }
  const eng::BezierPath& curve = holder->Path();
  const int n = curve.NumPoints();
  // Anchors sit at every third point, with two controls between them. With 7 points, count 1 aims
  // at point 3 and count 2 at point 6; the clamp keeps larger counts on the curve.
  const int target = std::clamp(3 * _targetCount, 0, n - 1);
  // With 7 points the limit is 4: count 1 gives 3, not last; count 2 gives 6, last.
  const bool lastMove = 3 * _targetCount >= n - 3;
  const eng::Vec3 targetPoint = holder->GetTransform().TransformPoint(curve.GetPoint(target));
  const float targetDistance = holder->GetVertexPath().GetClosestDistanceAlongPath(targetPoint);

  eng::Transform& t = GetTransform();
  bool reached = false;
  while (!reached) {
    // The path object may go mid-flight (its owner destroyed it): the object stays where it is.
    if (!holder) co_return;
    const float step = eng::Time::FixedDeltaTime();
    _distanceTravelled += speed * step;
    // Tested before moving, so the step that reaches the anchor still moves the object.
    reached = _distanceTravelled >= targetDistance;
    const eng::VertexPath& vertices = holder->GetVertexPath();
    const eng::Vec3 pathPoint = vertices.GetPointAtDistance(_distanceTravelled, endOfPathInstruction);
    // A share of the gap to the path point, not a distance: speed 5 with a 0.02 s step closes a
    // tenth of it. The object therefore trails the point, while its rotation is taken straight
    // from the path.
    const float fraction = std::clamp(speed * step, 0.f, 1.f);
    t.SetPosition(glm::mix(t.Position(), pathPoint, fraction));
    t.SetRotation(vertices.GetRotationAtDistance(_distanceTravelled, endOfPathInstruction));
    co_await eng::NextPhysicsStep();
  }

  if (lastMove) {
    PathCompleted.Raise(&GetGameObject());
    // After the event the progress starts over, so another run aims at the first anchor after the
    // start.
    _targetCount = 1;
    _distanceTravelled = 0.f;
  } else {
    ++_targetCount;
  }
}

}  // namespace mk
