// The arc the game flies things along: the default path stretched from start
// to end, then its inner controls lifted 10 units, normals turned up.
#pragma once

#include "engine/path/BezierPath.h"

namespace pathtest {

inline void ShapeFlightArc(eng::BezierPath& path, eng::Vec3 start, eng::Vec3 end) {
  path = eng::BezierPath();
  path.SetSpace(eng::PathSpace::Xyz);
  path.SetControlPointMode(eng::ControlPointMode::Automatic);
  path.SetAutoControlLength(0.5f);
  path.MovePoint(0, start);
  path.MovePoint(path.NumPoints() - 1, end);
  path.SetControlPointMode(eng::ControlPointMode::Free);
  const eng::Vec3 lift(0.f, 10.f, 0.f);
  path.MovePoint(1, path.GetPoint(1) + lift);
  path.MovePoint(path.NumPoints() - 2, path.GetPoint(path.NumPoints() - 2) + lift);
  path.SetFlipNormals(false);
  path.SetGlobalNormalsAngle(90.f);
}

inline eng::BezierPath FlightArc(eng::Vec3 start, eng::Vec3 end) {
  eng::BezierPath path;
  ShapeFlightArc(path, start, end);
  return path;
}

}  // namespace pathtest
