/*
 * Reshapes the holder's path into an arch between two world points. The order matters: reset,
 * place the ends in Automatic mode, switch to Free, lift the inner controls, and announce the
 * change once the shape is complete.
 */
#include "game/input/ABPathMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"

namespace mk {

void ABPathMaker::Awake() {
  if (!pathHolder) pathHolder = GetComponent<eng::PathCreator>();
}

void ABPathMaker::SetPosition(const std::vector<eng::Vec3>& points) {
  eng::PathCreator* holder = pathHolder.Get();
  if (!holder) {
    eng::Log::Error("ABPathMaker: no path holder; put an eng::PathCreator on the path object");
    return;
  }
  // Only the first and last points are used; a single point serves as both start and end.
  if (points.empty()) {
    eng::Log::Error("ABPathMaker::SetPosition: no points; pass the start and the end");
    return;
  }
  holder->ResetPath();
  eng::BezierPath& path = holder->Path();
  path.SetSpace(pathSpace);
  path.SetControlPointMode(eng::ControlPointMode::Automatic);
  path.SetAutoControlLength(0.5f);

  // The curve's points live in the holder's space; callers give world points.
  const eng::Transform& space = holder->GetTransform();
  const eng::Vec3 start = space.InverseTransformPoint(points.front());
  const eng::Vec3 end = space.InverseTransformPoint(points.back());
  path.MovePoint(0, start);
  path.MovePoint(path.NumPoints() - 1, end);

  // Free mode lets the controls keep the lift instead of being derived from the anchors.
  path.SetControlPointMode(eng::ControlPointMode::Free);
  // Turned into the holder's space so that the arch rises along world up even under a rotated
  // holder.
  const eng::Vec3 lift = space.InverseTransformDirection(eng::Vec3{0.f, ArcLift, 0.f});
  // Points 1 and 2 of a four-point segment. Each weighs 3/8 at the middle, so with an unscaled
  // holder lifting both by 10 raises the curve's midpoint by 7.5.
  const int first = 1, last = path.NumPoints() - 2;
  path.MovePoint(first, path.GetPoint(first) + lift);
  path.MovePoint(last, path.GetPoint(last) + lift);

  path.SetFlipNormals(false);
  path.SetGlobalNormalsAngle(90.f);
  holder->NotifyPathModified();
}

}  // namespace mk
