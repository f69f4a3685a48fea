/*
 * Builds a small scene in code: camera, light, a tiled board with toy figures, a coin, sparkles
 * and the screen controls. Small helpers assemble the figures from simple meshes, and one builder
 * function places everything. Sparkles can be set off by tapping a tile, by the on-screen button
 * or from the debug panel; the last two share one callback, while a tap aims its own burst. The
 * feedback library is borrowed, may be null, and has to outlive the scene's objects.
 */
#include "app/ShowcaseScene.h"

#include "app/ShowcaseUi.h"

#include <functional>
#include <memory>

#include "engine/audio/FeedbackLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/debug/DebugOptions.h"
#include "engine/debug/FrameRateDisplay.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FeedbackVisuals.h"
#include "engine/ui/UiSystem.h"

namespace mk {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 7;
// Both the thickness of a tile and the height of its top face, since tiles rest on y = 0. Things
// standing on the board add it to their height.
constexpr float kTileTop = 0.3f;

// A function-local static, built on first use and kept for later builds of the scene.
eng::MeshCache& Meshes() {
  static eng::MeshCache cache;
  return cache;
}

std::shared_ptr<eng::Material> Paint(float r, float g, float b) {
  return eng::Material::Create({r, g, b, 1.f});
}

// The position and scale are relative to the parent. The new object is returned so that callers
// can adjust it further, as with the beak's turn or the ground's shadow setting.
eng::GameObject* Part(const char* name, eng::Transform* parent, std::shared_ptr<const eng::Mesh> mesh,
                      std::shared_ptr<eng::Material> material, const eng::Vec3& localPos,
                      const eng::Vec3& scale = eng::Vec3(1.f)) {
  eng::GameObject* go = eng::CreateGameObject(name, parent);
  go->GetTransform().SetLocalPosition(localPos);
  go->GetTransform().SetLocalScale(scale);
  auto* r = go->AddComponent<eng::MeshRenderer>();
  r->MeshData = std::move(mesh);
  r->SharedMaterial = std::move(material);
  return go;
}

// Centres the grid on the origin with a pitch of 1.1, which leaves gaps of 0.1 between tiles 1
// wide. Column 0 lies at (0 - 2) * 1.1 = -2.2 and column 4 at 2.2; rows run from -3.3 to 3.3. The
// height is 0, so callers add their own.
eng::Vec3 CellCentre(int x, int z) {
  return {(static_cast<float>(x) - (kColumns - 1) * 0.5f) * 1.1f, 0.f,
          (static_cast<float>(z) - (kRows - 1) * 0.5f) * 1.1f};
}

// A toy unit: a body, a head and a hat whose colour tells its level.
void Unit(eng::Transform* board, int x, int z, const eng::Vec3& colour, float size) {
  eng::GameObject* unit = eng::CreateGameObject("unit", board);
  unit->GetTransform().SetLocalPosition(CellCentre(x, z) + eng::Vec3(0, kTileTop, 0));
  // The size goes on this inner object, which the animator targets, while the outer one keeps the
  // place on the board. The parts' heights scale with it: at size 0.7 the hat's 1.35 becomes 0.945
  // above the tile.
  eng::GameObject* visual = eng::CreateGameObject("visual", &unit->GetTransform());
  visual->GetTransform().SetLocalScale(eng::Vec3(size));
  eng::Transform* v = &visual->GetTransform();
  Part("body", v, Meshes().Capsule(0.3f, 0.9f), Paint(colour.r, colour.g, colour.b), {0, 0.45f, 0});
  Part("head", v, Meshes().Sphere(0.22f), Paint(0.98f, 0.86f, 0.72f), {0, 1.05f, 0});
  Part("hat", v, Meshes().Cone(0.2f, 0.3f), Paint(colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f),
       {0, 1.35f, 0});
  auto* anim = unit->AddComponent<eng::Animator>();
  anim->Target = visual;
  anim->Play("Idle");
}

void Chicken(const eng::Vec3& at, float turn) {
  eng::GameObject* chicken = eng::CreateGameObject("chicken");
  chicken->GetTransform().SetPosition(at);
  chicken->GetTransform().SetEulerAngles({0, turn, 0});
  eng::Transform* c = &chicken->GetTransform();
  Part("body", c, Meshes().Sphere(0.25f), Paint(0.97f, 0.96f, 0.92f), {0, 0.25f, 0}, {1, 0.9f, 1.2f});
  Part("head", c, Meshes().Sphere(0.13f), Paint(0.97f, 0.96f, 0.92f), {0, 0.5f, 0.2f});
  Part("comb", c, Meshes().Sphere(0.06f), Paint(0.9f, 0.2f, 0.15f), {0, 0.64f, 0.2f});
  // The quarter turn about x lays the cone along z, the axis on which the head is set forward.
  Part("beak", c, Meshes().Cone(0.04f, 0.1f), Paint(0.98f, 0.7f, 0.1f), {0, 0.48f, 0.34f})
      ->GetTransform()
      .SetLocalEulerAngles({90, 0, 0});
  chicken->AddComponent<eng::Animator>()->Play("Walk");
}

// Tapping a tile bursts sparkles where the finger landed.
class SparkleOnTap : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> Sparkles;
  eng::FeedbackLibrary* Feedback = nullptr;
  void Update() override {
    eng::Input& input = eng::Input::Current();
    eng::ParticleSystem* sparkles = Sparkles.Get();
    // A press on the UI is the UI's, not the board's.
    if (!input.GetMouseButtonDown(0) || !sparkles || eng::UiSystem::Current().PointerCapturedByUi()) return;
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    // Colliders are added to the tiles alone in this scene, so the ray goes through units, crates
    // and stones to the tile behind them.
    const auto hit = eng::Physics::Raycast(cam->ScreenPointToRay(input.MousePosition()));
    if (!hit) return;
    // Raised slightly so that the burst starts above the surface, not in it.
    sparkles->GetTransform().SetPosition(hit->Point + eng::Vec3(0, 0.05f, 0));
    sparkles->Play();
    if (Feedback) Feedback->Play("CubeBreak");
    eng::Tween::PunchScale(hit->Collider->GetTransform(), eng::Vec3(0.15f), 0.3f);
  }
};

// The panel's buttons (F1) while the showcase is open.
class ShowcaseDebug : public eng::Component {
 public:
  std::function<void()> Burst;
  eng::FeedbackLibrary* Feedback = nullptr;
  void OnEnable() override {
    auto& options = eng::DebugOptions::Shared();
    // The callbacks read Burst and Feedback when pressed, not when registered, so the builder can
    // fill those fields in after adding the component.
    _burst = options.Register("Showcase", "Burst", [this] {
      if (Burst) Burst();
    });
    _blast = options.Register("Showcase", "BombBlast", [this] {
      if (Feedback) Feedback->Play("BombExplode");
    });
  }
  // Replacing the registrations with empty ones drops the buttons. Their callbacks capture `this`,
  // so they must not outlive the component.
  void OnDisable() override {
    _burst = {};
    _blast = {};
  }

 private:
  eng::DebugOptionRegistration _burst, _blast;
};

}  // namespace

void BuildShowcaseScene(eng::Scene&, eng::FeedbackLibrary* feedback) {
  eng::GameObject* camera = eng::CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->FieldOfView = 50.f;
  cam->BackgroundColor = {0.62f, 0.84f, 0.95f, 1.f};
  camera->GetTransform().SetPosition({0.f, 11.5f, -9.5f});
  camera->GetTransform().LookAt(eng::Vec3{0.f, 0.f, 0.2f});

  eng::GameObject* sun = eng::CreateGameObject("Sun");
  sun->AddComponent<eng::Light>();
  sun->GetTransform().SetEulerAngles({55.f, -35.f, 0.f});
  // Matches the tile tops, where the units stand, not the grass below.
  eng::RenderSettings::Get().ShadowGroundHeight = kTileTop;

  // Set just under y = 0 so that the grass does not share a plane with the undersides of the
  // tiles.
  eng::GameObject* ground = Part("Ground", nullptr, Meshes().Plane({40.f, 40.f}), Paint(0.46f, 0.72f, 0.34f),
                                 {0, -0.01f, 0});
  ground->GetComponent<eng::MeshRenderer>()->CastShadows = false;

  eng::GameObject* board = eng::CreateGameObject("Board");
  eng::Transform* b = &board->GetTransform();
  const auto sand = Paint(0.95f, 0.84f, 0.62f);
  const auto sandDark = Paint(0.9f, 0.77f, 0.55f);
  const auto stone = Paint(0.62f, 0.64f, 0.68f);
  const auto crate = Paint(0.74f, 0.52f, 0.3f);
  for (int z = 0; z < kRows; ++z)
    for (int x = 0; x < kColumns; ++x) {
      eng::GameObject* tile = Part("tile", b, Meshes().RoundedBox({1.f, kTileTop, 1.f}, 0.08f),
                                   (x + z) % 2 ? sand : sandDark, CellCentre(x, z) + eng::Vec3(0, kTileTop / 2, 0));
      tile->GetComponent<eng::MeshRenderer>()->CastShadows = false;
      tile->AddComponent<eng::BoxCollider>()->Size = {1.f, kTileTop, 1.f};
      // The last two rows, 5 and 6, hold obstacles.
      const bool back = z >= kRows - 2;
      // Stones go to columns 1 and 4 of row 5 and to columns 0 and 3 of row 6. The other back
      // cells get 1 to 3 crates, so column 2 has three. A crate is 0.4 high: the 0.21 offset and
      // 0.42 step leave thin gaps, putting the centres of a stack of three at 0.51, 0.93 and 1.35.
      if (back && (x + z) % 3 == 0)
        Part("stone", b, Meshes().RoundedBox({0.9f, 0.25f, 0.9f}, 0.12f), stone,
             CellCentre(x, z) + eng::Vec3(0, kTileTop + 0.12f, 0));
      else if (back)
        for (int level = 0; level < 1 + (x % 3); ++level)
          Part("crate", b, Meshes().RoundedBox({0.8f, 0.4f, 0.8f}, 0.05f), crate,
               CellCentre(x, z) + eng::Vec3(0, kTileTop + 0.21f + 0.42f * static_cast<float>(level), 0));
    }
  Unit(b, 1, 1, {0.95f, 0.35f, 0.3f}, 0.7f);
  Unit(b, 3, 1, {0.95f, 0.35f, 0.3f}, 0.7f);
  Unit(b, 2, 3, {0.3f, 0.55f, 0.95f}, 0.85f);
  Unit(b, 0, 4, {0.6f, 0.35f, 0.85f}, 1.f);
  Chicken({-2.6f, 0.f, -5.2f}, 30.f);
  Chicken({-1.6f, 0.f, -5.6f}, -20.f);
  Chicken({2.4f, 0.f, -5.3f}, 160.f);

  eng::GameObject* coin = Part("coin", b, Meshes().Cylinder(0.3f, 0.08f), Paint(1.f, 0.8f, 0.15f),
                               CellCentre(4, 3) + eng::Vec3(0, 1.f, 0));
  // Stands the flat cylinder on its edge. The turn below uses linear easing so that the speed
  // stays even where one loop meets the next.
  coin->GetTransform().SetLocalEulerAngles({90, 0, 0});
  eng::Tween::RotateBy(coin->GetTransform(), {0, 360, 0}, 2.f).SetEase(eng::Ease::Linear).SetLoops(-1);

  eng::GameObject* fx = eng::CreateGameObject("Sparkles");
  auto* sparkles = fx->AddComponent<eng::ParticleSystem>();
  sparkles->Burst.Count = 28;
  sparkles->Burst.StartColor = {1.f, 0.95f, 0.5f, 1.f};
  // Alpha goes to 0, so the sparks fade out while they shrink and turn orange.
  sparkles->Burst.EndColor = {1.f, 0.6f, 0.2f, 0.f};
  sparkles->Burst.Shape = eng::ParticleShape::Cone;
  sparkles->Burst.ConeAngle = 40.f;
  sparkles->Burst.SpeedMin = 2.f;
  sparkles->Burst.SpeedMax = 4.5f;
  sparkles->Burst.Size = 0.3f;
  sparkles->Burst.EndSize = 0.05f;
  if (feedback) eng::CreateGameObject("FeedbackVisuals")->AddComponent<eng::FeedbackVisuals>()->Listen(*feedback);
  auto* tapper = eng::CreateGameObject("Input")->AddComponent<SparkleOnTap>();
  tapper->Sparkles = sparkles;
  tapper->Feedback = feedback;

  // Holds a Ref because the button and the debug panel keep copies that may run after the particle
  // system is gone. Cell (2, 3) is the middle of the board, so the burst rises from (0, 0.35, 0).
  auto burst = [sparkles = eng::Ref<eng::ParticleSystem>(sparkles), feedback] {
    if (feedback) feedback->Play("ButtonClick");
    if (eng::ParticleSystem* s = sparkles.Get()) {
      s->GetTransform().SetPosition(CellCentre(2, 3) + eng::Vec3(0, kTileTop + 0.05f, 0));
      s->Play();
    }
  };
  BuildShowcaseUi(burst);
  auto* debug = eng::CreateGameObject("Debug")->AddComponent<ShowcaseDebug>();
  debug->Burst = burst;
  debug->Feedback = feedback;

  eng::CreateGameObject("FrameRate")->AddComponent<eng::FrameRateDisplay>();
}

}  // namespace mk
