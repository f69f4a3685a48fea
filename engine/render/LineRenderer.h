// A polyline drawn as a flat strip that turns to face the camera, for aim
// guides and paths. Points are world positions unless UseWorldSpace is off,
// then they are local to the object.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderList.h"

namespace eng {

class LineRenderer final : public Component {
 public:
  ~LineRenderer() override { RenderList<LineRenderer>::Remove(this); }

  std::vector<Vec3> Points;
  float Width = 0.1f;  // world units
  Vec4 Color{1.f};
  bool Loop = false;  // joins the last point back to the first
  bool UseWorldSpace = true;

  void OnEnable() override { RenderList<LineRenderer>::Add(this); }
  void OnDisable() override { RenderList<LineRenderer>::Remove(this); }

 private:
  friend class RenderList<LineRenderer>;
  int _listSlot = -1;
};

}  // namespace eng
