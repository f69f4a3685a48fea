// Builds the arched curve of one flight from a start to an end point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class PathCreator;
}

namespace mk {

class ABPathMaker : public eng::Component {
 public:
  eng::Ref<eng::PathCreator> pathHolder;  // on the same object
  bool autoUpdate = true;

  void Awake() override;
  // One cubic segment from points[0] to points[1], rising 10 above the line in its middle.
  void SetPosition(const std::vector<eng::Vec3>& points);
};

}  // namespace mk
