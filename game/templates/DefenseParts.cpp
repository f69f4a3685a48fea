/*
 * Builds small scene pieces for the defence templates and reads typed values out of their JSON
 * parameters. The builders hang new objects under the caller's parent and return what the caller
 * needs to wire them up. The readers give the caller's fallback when a key is missing or holds
 * another JSON type, so a template can read optional settings without checking them first.
 */
#include "game/templates/DefenseParts.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/templates/VisualModel.h"
#include "game/ui/UiBuild.h"

namespace mk {

eng::GameObject* PaintedPart(const char* name, eng::Transform* parent, VisualShape shape, eng::Vec3 color,
                             eng::Vec3 size, eng::Vec3 at) {
  Visual v;
  v.shape = shape;
  v.color = color;
  v.size = size;
  eng::GameObject* holder = eng::CreateGameObject(name, parent);
  holder->GetTransform().SetLocalPosition(at);
  BuildVisualModel(v, &holder->GetTransform());
  return holder;
}

WorldBar BuildWorldBar(const char* name, eng::Transform* parent, eng::Vec3 at, float width, eng::Vec4 color) {
  constexpr float kWorldScale = 0.01f;
  WorldBar bar;
  eng::RectTransform* canvasRect = eng::CreateUiObject(name);
  canvasRect->GetTransform().SetParent(parent, false);
  canvasRect->GetTransform().SetLocalPosition(at);
  // Canvas units are world units divided by kWorldScale: a width of 0.8 becomes 80 units across,
  // and the fixed 22 units of height come to 0.22 in the world.
  canvasRect->SetSizeDelta({width / kWorldScale, 22.f});
  auto* canvas = canvasRect->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  canvas->WorldScale = kWorldScale;
  canvas->FaceCamera = true;
  eng::Image* track = uibuild::Paint(uibuild::Stretch("Track", canvasRect), "", {0.2f, 0.14f, 0.1f, 0.8f});
  (void)track;
  eng::RectTransform* fillRect = uibuild::Stretch("Fill", canvasRect);
  // Makes the fill 6 units smaller than the track both ways, so a dark rim stays visible around
  // it.
  fillRect->SetSizeDelta({-6.f, -6.f});
  bar.fill = uibuild::Paint(fillRect, "", color);
  bar.fill->Type = eng::ImageType::Filled;
  bar.fill->Method = eng::FillMethod::Horizontal;
  bar.root = &canvasRect->GetGameObject();
  return bar;
}

float ParamFloat(const eng::Json& p, const char* key, float fallback) {
  const auto it = p.find(key);
  return it != p.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string ParamString(const eng::Json& p, const char* key, const std::string& fallback) {
  const auto it = p.find(key);
  return it != p.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool ParamBool(const eng::Json& p, const char* key, bool fallback) {
  const auto it = p.find(key);
  return it != p.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

eng::Vec3 ParamVec3(const eng::Json& p, const char* key, eng::Vec3 fallback) {
  const auto it = p.find(key);
  // Exactly three numbers are needed: [0, 1.6, 0] is read, while [0, 1.6] or [0, "a", 0] gives the
  // whole fallback, never a mix of the two.
  if (it == p.end() || !it->is_array() || it->size() != 3) return fallback;
  for (const auto& v : *it)
    if (!v.is_number()) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace mk
