// A flat picture from the sprite atlas, in the world: either lying in its
// object's xy plane (facing -z, like Primitives::Quad) or turned to face each
// camera (billboard). An empty or unknown name draws a plain colour quad.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderList.h"

namespace eng {

class SpriteRenderer final : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite) : SpriteName(std::move(sprite)) {}
  ~SpriteRenderer() override { RenderList<SpriteRenderer>::Remove(this); }

  std::string SpriteName;
  Vec4 Color{1.f};
  Vec2 Size{1.f};  // world units before the object's scale
  bool Billboard = false;

  void OnEnable() override { RenderList<SpriteRenderer>::Add(this); }
  void OnDisable() override { RenderList<SpriteRenderer>::Remove(this); }

 private:
  friend class RenderList<SpriteRenderer>;
  int _listSlot = -1;
};

}  // namespace eng
