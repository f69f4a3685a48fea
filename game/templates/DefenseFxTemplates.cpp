// Shots, the flying damage number and the tower-defence timer slots.
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/TemplateRegistry.h"
#include "game/defense/DamageFlyUi.h"
#include "game/defense/Projectile.h"
#include "game/supply/PlacementCreator.h"
#include "game/templates/DefenseParts.h"
#include "game/templates/DefenseTemplates.h"
#include "game/templates/VisualModel.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

// Shot must have the boxCollider, trail, speed and deathEffect members that are filled in below.
// Model and trail are children, so the collider and the shot component on the root move them
// along.
template <class Shot>
eng::GameObject* BuildShot(const char* name, VisualShape shape, eng::Vec3 color, eng::Vec3 size,
                           float speed) {
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject(name);
  PaintedPart("Model", &root->GetTransform(), shape, color, size);
  // The trail scales with the shot and lies towards -z, behind a shot facing +z. For the bolt, 0.6
  // long, it is 1.5 long and centred 0.9 back.
  eng::GameObject* trail =
      PaintedPart("Trail", &root->GetTransform(), VisualShape::Capsule, {1.f, 0.97f, 0.85f},
                  {size.x * 0.5f, size.y * 0.5f, size.z * 2.5f}, {0.f, 0.f, -size.z * 1.5f});
  // The maximum is taken for each axis, so thin shots still get a collider at least 0.3 wide: the
  // bolt's 0.08, 0.08, 0.6 becomes 0.3, 0.3, 0.6, while the cannon ball keeps its 0.32.
  auto* box = root->AddComponent<eng::BoxCollider>(glm::max(size, eng::Vec3{0.3f}));
  box->IsTrigger = true;
  auto* shot = root->AddComponent<Shot>();
  shot->boxCollider = box;
  shot->trail = trail;
  shot->speed = speed;
  // This is the name of a template registered with the board cells, so shots depend on that family
  // being registered too.
  shot->deathEffect.deathParticlePrefab.name = "BlockBreakEffect";
  return root;
}

eng::GameObject* BuildBolt(const TemplateArgs&) {
  return BuildShot<BoltProjectile>("Bolt", VisualShape::Box, {0.55f, 0.38f, 0.2f}, {0.08f, 0.08f, 0.6f},
                                   35.f);
}

// Uses the same component as the bolt; only the look and the lower speed, 24 against 35, set it
// apart.
eng::GameObject* BuildCannonBall(const TemplateArgs&) {
  return BuildShot<BoltProjectile>("CannonBall", VisualShape::Sphere, {0.22f, 0.22f, 0.25f}, eng::Vec3{0.32f},
                                   24.f);
}

eng::GameObject* BuildStickyShot(const TemplateArgs&) {
  return BuildShot<StickyProjectile>("StickyShot", VisualShape::Sphere, {0.45f, 0.3f, 0.16f},
                                     eng::Vec3{0.28f}, 14.f);
}

eng::GameObject* BuildDamageNumber(const TemplateArgs&) {
  eng::BuildScope scope;
  eng::RectTransform* rect = eng::CreateUiObject("DamageNumber");
  rect->SetSizeDelta({220.f, 90.f});
  auto* canvas = rect->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  // The 220 by 90 canvas comes to 2.2 by 0.9 scene units at this scale.
  canvas->WorldScale = 0.01f;
  canvas->FaceCamera = true;
  // The group sits on the canvas root, so DamageFlyUi can fade everything under it through one
  // handle.
  auto* group = rect->GetGameObject().AddComponent<eng::CanvasGroup>();
  eng::Text* text = uibuild::Label(uibuild::Stretch("Text", rect), {1.f, 0.95f, 0.75f, 1.f}, 72.f);
  auto* fly = rect->GetGameObject().AddComponent<DamageFlyUi>();
  fly->uiElements.damageText = text;
  fly->uiElements.fade = group;
  return &rect->GetGameObject();
}

// A row of timer slots: each a tray with its countdown bar, offering one tower at a time.
eng::GameObject* BuildTimerSlots(const TemplateArgs& args) {
  const eng::Json& p = args.parameters;
  const float cs = LevelCellSize();
  // The fraction is cut off and at least one slot is kept: 2.9 gives 2 slots, and 0 or a negative
  // number gives 1.
  const int count = std::max(1, static_cast<int>(ParamFloat(p, "slots", 2.f)));
  const float space = ParamFloat(p, "slotSpace", 1.3f) * cs;
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("TowerTimerSlots");
  for (int i = 0; i < count; ++i) {
    eng::GameObject* slotObject =
        eng::CreateGameObject("TimerSlot" + std::to_string(i), &root->GetTransform());
    // Centres the row on the root: two slots land at -0.5 and +0.5 spacings, three at -1, 0 and
    // +1.
    slotObject->GetTransform().SetLocalPosition(
        {(static_cast<float>(i) - (count - 1) * 0.5f) * space, 0.f, 0.f});
    // The tray's top is level with the slot's origin: 0.08 thick and centred at -0.04.
    eng::GameObject* working =
        PaintedPart("Tray", &slotObject->GetTransform(), VisualShape::RoundedBox, {0.72f, 0.52f, 0.32f},
                    {0.86f * cs, 0.08f, 0.86f * cs}, {0.f, -0.04f, 0.f});
    // Has the tray's footprint but reaches from -0.08 up to 0.04, so it hides the tray even when
    // both are active.
    eng::GameObject* closed =
        PaintedPart("Closed", &slotObject->GetTransform(), VisualShape::RoundedBox, {0.5f, 0.46f, 0.42f},
                    {0.86f * cs, 0.12f, 0.86f * cs}, {0.f, -0.02f, 0.f});
    eng::GameObject* stay = eng::CreateGameObject("Stay", &slotObject->GetTransform());
    eng::GameObject* spawn = eng::CreateGameObject("Spawn", &slotObject->GetTransform());
    spawn->GetTransform().SetLocalPosition({0.f, 0.f, -1.5f * cs});
    // The tray ends 0.43 cells from its centre, so at 0.6 cells the bar floats just beyond its -z
    // edge.
    WorldBar bar = BuildWorldBar("ReloadBar", &slotObject->GetTransform(), {0.f, 0.2f, -0.6f * cs}, 0.8f * cs,
                                 {0.98f, 0.77f, 0.2f, 1.f});
    auto* slot = slotObject->AddComponent<PlacementTimerSlot>();
    slot->workingState = working;
    slot->disableState = closed;
    slot->stayPos = stay;
    slot->spawnPos = spawn;
    slot->barElements.bar = bar.fill;
    slot->barElements.barParent = bar.root;
    slot->reloadTimer = ParamFloat(p, "reloadTimer", 2.5f);
  }
  return root;
}

}  // namespace

// "CannonBall" is the tower's shot and a separate key from the booster family's
// "BoosterCannonBall".
void RegisterDefenseFxTemplates(TemplateRegistry& registry) {
  registry.Register("Bolt", &BuildBolt);
  registry.Register("CannonBall", &BuildCannonBall);
  registry.Register("StickyShot", &BuildStickyShot);
  registry.Register("DamageNumber", &BuildDamageNumber);
  registry.Register("TowerTimerSlots", &BuildTimerSlots);
}

}  // namespace mk
