/*
 * Stores a material's named floats in a small list searched in order, and builds the two shared
 * fallback materials on first use.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace eng {

Material::Material(const Vec4& baseColor, std::string name) : Name(std::move(name)), BaseColor(baseColor) {}

std::shared_ptr<Material> Material::Create(const Vec4& baseColor, std::string name) {
  return std::make_shared<Material>(baseColor, std::move(name));
}

// Every caller gets the same object, so changing it alters all renderers that fall back to it.
const std::shared_ptr<Material>& Material::Default() {
  static const std::shared_ptr<Material> white = Create(Vec4(1.f), "Default");
  return white;
}

const std::shared_ptr<Material>& Material::DefaultHighlight() {
  static const std::shared_ptr<Material> glow = [] {
    auto m = Create({1.f, 0.93f, 0.55f, 1.f}, "Highlight");
    m->Emission = {0.35f, 0.3f, 0.1f};
    return m;
  }();
  return glow;
}

// The flash is kept twice: the list holds the value as given and _flash the clamped one. Setting
// 1.5 makes GetFloat return 1.5 but Flash() return 1.
void Material::SetFloat(std::string_view name, float value) {
  if (name == kFlashProperty) _flash = std::clamp(value, 0.f, 1.f);
  for (auto& [key, v] : _floats)
    if (key == name) {
      v = value;
      return;
    }
  _floats.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
  for (const auto& [key, v] : _floats)
    if (key == name) return v;
  return fallback;
}

bool Material::HasFloat(std::string_view name) const {
  return std::any_of(_floats.begin(), _floats.end(), [&](const auto& p) { return p.first == name; });
}

}  // namespace eng
