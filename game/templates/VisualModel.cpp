#include "game/templates/VisualModel.h"

#include <map>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelCreateManager.h"

namespace mk {

float LevelCellSize() {
  const GridSettings* grid = LevelCreateManager::GetGridSettings();
  return grid ? grid->boardSettings.gridCellSize.x : 2.f;
}

eng::MeshCache& GameMeshes() {
  static eng::MeshCache cache;
  return cache;
}

std::shared_ptr<eng::Material> GamePaint(eng::Vec3 color) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<eng::Material>> paints;
  auto& slot = paints[{color.r, color.g, color.b}];
  if (!slot) slot = eng::Material::Create({color.r, color.g, color.b, 1.f});
  return slot;
}

std::shared_ptr<const eng::Mesh> ShapeMesh(VisualShape shape) {
  eng::MeshCache& m = GameMeshes();
  switch (shape) {
    case VisualShape::Box:
      return m.Box();
    case VisualShape::RoundedBox:
      return m.RoundedBox(eng::Vec3(1.f), 0.15f);
    case VisualShape::Sphere:
      return m.Sphere(0.5f);
    case VisualShape::Capsule:
      return m.Capsule(0.3f, 1.f);  // 0.6 wide: see kCapsuleWidth
    case VisualShape::Cylinder:
      return m.Cylinder(0.5f, 1.f);
    case VisualShape::Cone:
      return m.Cone(0.5f, 1.f);
  }
  return m.Box();
}

namespace {

constexpr float kCapsuleWidth = 0.6f;

void AddPart(const Visual& v, eng::Transform* parent, float scale, const char* name) {
  eng::GameObject* go = eng::CreateGameObject(name, parent);
  go->GetTransform().SetLocalPosition(v.offset * scale);
  // The mesh sits on a child so parts nest by offset, not by their parent's size.
  eng::GameObject* body = eng::CreateGameObject("mesh", &go->GetTransform());
  eng::Vec3 fit = v.size * scale;
  if (v.shape == VisualShape::Capsule) fit *= eng::Vec3(1.f / kCapsuleWidth, 1.f, 1.f / kCapsuleWidth);
  body->GetTransform().SetLocalScale(fit);
  auto* r = body->AddComponent<eng::MeshRenderer>();
  r->MeshData = ShapeMesh(v.shape);
  r->SharedMaterial = GamePaint(v.color);
  for (const Visual& part : v.parts) AddPart(part, &go->GetTransform(), scale, "part");
}

}  // namespace

eng::GameObject* BuildVisualModel(const Visual& visual, eng::Transform* parent, float scale,
                                  const char* name) {
  eng::GameObject* root = eng::CreateGameObject(name, parent);
  // The model stands on its origin: lift it by half its height.
  eng::GameObject* lifted = eng::CreateGameObject("lift", &root->GetTransform());
  lifted->GetTransform().SetLocalPosition({0.f, visual.size.y * scale * 0.5f, 0.f});
  AddPart(visual, &lifted->GetTransform(), scale, "body");
  return root;
}

}  // namespace mk
