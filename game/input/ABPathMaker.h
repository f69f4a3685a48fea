// Builds the arched curve of one flight from a start to an end point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/path/BezierPath.h"

namespace eng {
class PathCreator;
}

namespace mk {

class ABPathMaker : public eng::Component {
 public:
  static constexpr float ArcLift = 10.f;  // the inner controls go this far up

  eng::Ref<eng::PathCreator> pathHolder;  // on the same object
  bool autoUpdate = true;
  eng::PathSpace pathSpace = eng::PathSpace::Xyz;

  // Takes the holder on the same object when none was given.
  void Awake() override;
  // One cubic segment from points[0] to points[1], rising 10 above the line in its middle.
  void SetPosition(const std::vector<eng::Vec3>& points);
};

}  // namespace mk
