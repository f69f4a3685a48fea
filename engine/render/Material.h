// Surface look of a mesh: a flat base colour, a glow, and named float
// properties the shaders read. Shared by pointer, so one change recolours
// every renderer holding it; Clone() for a per-object variant.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Material {
 public:
  // Amount (0..1) of the white hit flash the lit shader mixes in.
  static constexpr std::string_view kFlashProperty = "_TextureImpact";

  Material() = default;
  explicit Material(const Vec4& baseColor, std::string name = {});

  // Shorthand for make_shared.
  static std::shared_ptr<Material> Create(const Vec4& baseColor, std::string name = {});
  // White, for renderers given no material.
  static const std::shared_ptr<Material>& Default();
  // The warm glow swapped in by MeshRenderer::SetHighlighted when a renderer has none of its own.
  static const std::shared_ptr<Material>& DefaultHighlight();

  std::string Name;
  Vec4 BaseColor{1.f};
  Vec3 Emission{0.f};  // added after lighting

  // Named float; set twice keeps the last.
  void SetFloat(std::string_view name, float value);
  // The named float, or `fallback` when never set.
  float GetFloat(std::string_view name, float fallback = 0.f) const;
  bool HasFloat(std::string_view name) const;
  // The flash property, clamped to 0..1 (read every frame, so kept at hand).
  float Flash() const { return _flash; }

  // A copy that can change on its own.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

 private:
  std::vector<std::pair<std::string, float>> _floats;
  float _flash = 0.f;
};

}  // namespace eng
