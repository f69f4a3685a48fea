#include "game/templates/VisualModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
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

namespace {

constexpr float kCapsuleWidth = 0.6f;
constexpr float kRoundedBoxRadius = 0.15f;  // of the unit box ShapeMesh rounds
// The most a chord may stray from a curve: under a pixel, which smooth shading hides.
constexpr float kCurveErrorPixels = 0.75f;
// A world unit at the board's centre in the default framing, 540 px wide, when no camera is up.
constexpr float kDefaultPixelsPerUnit = 55.f;
// The rows nearest the camera draw larger than the centre.
constexpr float kNearRowMargin = 1.3f;

// Pixels a world unit spans on screen at the board, through the main camera.
float BoardPixelsPerUnit() {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return kDefaultPixelsPerUnit * kNearRowMargin;
  const eng::Vec3 a = camera->WorldToScreenPoint(eng::Vec3(0.f));
  const eng::Vec3 b = camera->WorldToScreenPoint(camera->GetTransform().Right());
  const float pixels = glm::length(eng::Vec2(b) - eng::Vec2(a));
  return (std::isfinite(pixels) && pixels > 0.f ? pixels : kDefaultPixelsPerUnit) * kNearRowMargin;
}

int Segments(float radiusPixels) { return eng::Primitives::CircleSegments(radiusPixels, kCurveErrorPixels); }

// Each face's band of a rounded box turns an eighth of the rounding's circle, along
// its own axis. Even a one-pixel rounding shows, as a lit line along each edge; one
// under the chord error does not, and (0, 0, 0) asks for a plain box.
glm::ivec3 RoundingSteps(eng::Vec3 radiusPixels) {
  const float widest = std::max({radiusPixels.x, radiusPixels.y, radiusPixels.z});
  if (!(widest >= kCurveErrorPixels)) return glm::ivec3(0);
  glm::ivec3 steps;
  for (int i = 0; i < 3; ++i) steps[i] = std::clamp(Segments(radiusPixels[i]) / 8, 1, 3);
  return steps;
}

}  // namespace

std::shared_ptr<const eng::Mesh> ShapeMesh(VisualShape shape) {
  eng::MeshCache& m = GameMeshes();
  switch (shape) {
    case VisualShape::Box:
      return m.Box();
    case VisualShape::RoundedBox:
      return m.RoundedBox(eng::Vec3(1.f), kRoundedBoxRadius);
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

std::shared_ptr<const eng::Mesh> ShapeMesh(VisualShape shape, eng::Vec3 pixels) {
  eng::MeshCache& m = GameMeshes();
  const float round = 0.5f * std::max(pixels.x, pixels.z);  // the radius a lathe turns
  switch (shape) {
    case VisualShape::RoundedBox: {
      const glm::ivec3 steps = RoundingSteps(kRoundedBoxRadius * pixels);
      return steps.x ? m.RoundedBox(eng::Vec3(1.f), kRoundedBoxRadius, steps) : m.Box();
    }
    case VisualShape::Sphere: {
      const int segments = Segments(0.5f * std::max({pixels.x, pixels.y, pixels.z}));
      return m.Sphere(0.5f, std::max(2, segments / 2), segments);
    }
    case VisualShape::Capsule:
      return m.Capsule(0.3f, 1.f, Segments(round));
    case VisualShape::Cylinder:
      return m.Cylinder(0.5f, 1.f, Segments(round));
    case VisualShape::Cone:
      return m.Cone(0.5f, 1.f, Segments(round));
    case VisualShape::Box:
      break;
  }
  return m.Box();
}

std::shared_ptr<const eng::Mesh> BoardRoundedBox(eng::Vec3 size, float radius) {
  // The primitive's own clamp, so the estimate is of the rounding that gets built.
  radius = std::clamp(radius, 0.f, 0.5f * std::min({size.x, size.y, size.z}));
  const glm::ivec3 steps = RoundingSteps(eng::Vec3(radius * BoardPixelsPerUnit()));
  return steps.x ? GameMeshes().RoundedBox(size, radius, steps) : GameMeshes().Box(size);
}

namespace {

void AddPart(const Visual& v, eng::Transform* parent, float scale, const char* name) {
  eng::GameObject* go = eng::CreateGameObject(name, parent);
  go->GetTransform().SetLocalPosition(v.offset * scale);
  // The mesh sits on a child so parts nest by offset, not by their parent's size.
  eng::GameObject* body = eng::CreateGameObject("mesh", &go->GetTransform());
  eng::Vec3 fit = v.size * scale;
  if (v.shape == VisualShape::Capsule) fit *= eng::Vec3(1.f / kCapsuleWidth, 1.f, 1.f / kCapsuleWidth);
  body->GetTransform().SetLocalScale(fit);
  // Sized in board units, not by the parents' scale now: a model is often built
  // mid-animation (grown in from nothing) and drawn at full size after.
  const eng::Vec3 onScreen = glm::abs(v.size * scale) * BoardPixelsPerUnit();
  auto* r = body->AddComponent<eng::MeshRenderer>();
  r->MeshData = ShapeMesh(v.shape, onScreen);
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
