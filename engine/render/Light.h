// A directional light shining along its transform's forward. The first
// enabled one in the world lights the scene; without one a default sun does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderList.h"

namespace eng {

class Light final : public Component {
 public:
  ~Light() override { RenderList<Light>::Remove(this); }

  Vec3 Color{1.f, 0.97f, 0.9f};
  float Intensity = 1.f;

  void OnEnable() override { RenderList<Light>::Add(this); }
  void OnDisable() override { RenderList<Light>::Remove(this); }

 private:
  friend class RenderList<Light>;
  int _listSlot = -1;
};

}  // namespace eng
