/*
 * Builds the objects behind the booster template names and registers one builder function for each
 * name. The simple actions are an object with a single component, the rocket and the cannon's ball
 * also carry a painted model, and the cannon refers to its projectile by template name. The level
 * feature that sells boosters ties three things together: a spawn action, a buy tag whose
 * callbacks lead back into that action, and a counter card at the spawn point.
 */
#include "game/templates/BoosterTemplates.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/data/TemplateRegistry.h"
#include "game/economy/CanBuyControl.h"
#include "game/input/ABPathFollower.h"
#include "game/level/RandomBoosterSpawnAction.h"
#include "game/templates/BuyTag.h"
#include "game/templates/VisualModel.h"
#include "game/ui/UiBuild.h"
#include "game/units/Unit.h"
#include "game/units/boosters/BasicBombAction.h"
#include "game/units/boosters/BasicCanonRandomGridAction.h"
#include "game/units/boosters/BasicRocketAction.h"
#include "game/units/boosters/DestroyNeighborsAction.h"

namespace mk {
namespace {

constexpr eng::Vec3 kSpawnOffset{0.f, 0.f, -1.8f};  // in front of the tag, nearer the camera

// Size and offset are in board units, not scene units: the builders pass the result to
// BuildVisualModel together with LevelCellSize().
Visual Part(VisualShape shape, eng::Vec3 color, eng::Vec3 size, eng::Vec3 offset = eng::Vec3{0.f}) {
  Visual v;
  v.shape = shape;
  v.color = color;
  v.size = size;
  v.offset = offset;
  return v;
}

// T must provide a static TemplateName. The same constant names the object here and serves as its
// key at registration, so the two can't drift apart.
template <class T>
eng::GameObject* BuildPlain(const TemplateArgs&) {
  eng::GameObject* go = eng::CreateGameObject(T::TemplateName);
  go->AddComponent<T>();
  return go;
}

// A red rocket lying along its flight (+z), with a flame behind.
eng::GameObject* BuildRocket(const TemplateArgs&) {
  eng::GameObject* go = eng::CreateGameObject(BasicRocketAction::TemplateName);
  go->AddComponent<BasicRocketAction>();
  eng::GameObject* body = eng::CreateGameObject("body", &go->GetTransform());
  // The parts are stacked along y, with the white cone at +0.45 and the flame at -0.45. Turning
  // the child 90 degrees about x carries +y onto +z, so the nose leads, while the root keeps its
  // own rotation free for the flight.
  body->GetTransform().SetLocalEulerAngles({90.f, 0.f, 0.f});
  Visual rocket = Part(VisualShape::Capsule, {0.86f, 0.2f, 0.16f}, {0.3f, 0.7f, 0.3f});
  rocket.parts.push_back(
      Part(VisualShape::Cone, {0.95f, 0.95f, 0.9f}, {0.3f, 0.25f, 0.3f}, {0.f, 0.45f, 0.f}));
  rocket.parts.push_back(
      Part(VisualShape::Cone, {1.f, 0.62f, 0.1f}, {0.22f, 0.3f, 0.22f}, {0.f, -0.45f, 0.f}));
  BuildVisualModel(rocket, &body->GetTransform(), LevelCellSize());
  return go;
}

eng::GameObject* BuildCannon(const TemplateArgs&) {
  eng::GameObject* go = eng::CreateGameObject(BasicCanonRandomGridAction::TemplateName);
  auto* cannon = go->AddComponent<BasicCanonRandomGridAction>();
  // These are template names, not objects. "BoosterCannonBall" has to stay equal to the key under
  // which BuildCannonBall is registered below.
  cannon->rocketPrefab.name = "BoosterCannonBall";
  cannon->abPathMakerPrefab.name = "ABPathMaker";
  return go;
}

// A sphere looks the same from every side, so its model hangs straight on the root, without the
// turned child the rocket needs.
eng::GameObject* BuildCannonBall(const TemplateArgs&) {
  eng::GameObject* go = eng::CreateGameObject("BoosterCannonBall");
  go->AddComponent<ABPathFollower>()->otoStart = true;
  BuildVisualModel(Part(VisualShape::Sphere, {0.2f, 0.2f, 0.24f}, {0.3f, 0.3f, 0.3f}), &go->GetTransform(),
                   LevelCellSize());
  return go;
}

// The booster grant by the board: the buy tag, the spawn point in front of it where a granted
// booster waits, and a little card there counting the blocks still to break.
eng::GameObject* BuildBoosterSpawn(const TemplateArgs& args) {
  using namespace uibuild;
  const eng::Json& p = args.parameters;
  // The scope stays open until the function returns, because BuildBuyTag has to be called inside
  // one.
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("RandomBoosterSpawn");
  auto* spawn = root->AddComponent<RandomBoosterSpawnAction>();
  GameContent* content = GameContent::Current();
  // Falls back when the key is absent and also when its value isn't a string, so a "counter" of 5
  // reads as "RandomBooster" instead of making the Json conversion throw.
  const auto name = [&p](const char* key, const char* fallback) {
    const auto it = p.find(key);
    return it != p.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
  };
  const std::string pack = name("boosterPack", "BoosterPack");
  const std::string counter = name("counter", "RandomBooster");
  spawn->boosterPack = content ? content->Db().Find<PrefabDataPackSO>(pack) : nullptr;
  spawn->randomBoosterData = content ? content->Db().Find<BaseData>(counter) : nullptr;
  // A failed lookup is only logged: the pointer stays null and the rest of the object is still
  // built. With no current GameContent both warnings appear.
  if (!spawn->boosterPack) eng::Log::Warning("RandomBoosterSpawn: no pack '" + pack + "' of boosters");
  if (!spawn->randomBoosterData) eng::Log::Warning("RandomBoosterSpawn: no data value '" + counter + "'");

  const eng::Ref<RandomBoosterSpawnAction> self(spawn);
  // Giving a press handler replaces the tag's default Buy, so a press goes to BuyRandomBooster,
  // while CreateBooster waits in buyEvent for the purchase itself. The 20 is the price used when
  // the parameters hold no integer "price".
  CanBuyControl* tag = BuildBuyTag(root, "Booster", p, 20, [self] {
    if (self) self->BuyRandomBooster();
  });
  tag->buyEvent.push_back([self] {
    if (self) self->CreateBooster();
  });
  spawn->canBuyControl = tag;

  eng::GameObject* point = eng::CreateGameObject("SpawnPos", &root->GetTransform());
  point->GetTransform().SetLocalPosition(kSpawnOffset);
  spawn->spawnPos = point;
  eng::RectTransform* canvas = eng::CreateUiObject("CountCanvas");
  canvas->GetTransform().SetParent(&point->GetTransform(), false);
  // The pivot is the middle of the bottom edge, so the card rises from the spawn point instead of
  // being centred on it. At a WorldScale of 0.01, 150 by 110 comes to 1.5 by 1.1 scene units.
  canvas->SetPivot({0.5f, 0.f});
  canvas->SetSizeDelta({150.f, 110.f});
  auto* c = canvas->GetGameObject().AddComponent<eng::Canvas>();
  c->RenderMode = eng::CanvasRenderMode::WorldSpace;
  c->WorldScale = 0.01f;
  c->FaceCamera = true;
  eng::RectTransform* face = Stretch("Count", canvas);
  Pill(face, kCream, kGreen);
  spawn->uiElements.remainingCountTmp = Label(Stretch("Remaining", face), kInk, 70.f);
  return root;
}

}  // namespace

// The last two keys are literals repeated in the builders above, so a rename has to reach those
// strings too, including the cannon's rocketPrefab name.
void RegisterBoosterTemplates(TemplateRegistry& registry) {
  registry.Register(BasicBombAction::TemplateName, &BuildPlain<BasicBombAction>);
  registry.Register(DestroyNeighborsAction::TemplateName, &BuildPlain<DestroyNeighborsAction>);
  registry.Register(BasicRocketAction::TemplateName, &BuildRocket);
  registry.Register(BasicCanonRandomGridAction::TemplateName, &BuildCannon);
  registry.Register("BoosterCannonBall", &BuildCannonBall);
  registry.Register("RandomBoosterSpawn", &BuildBoosterSpawn);
}

}  // namespace mk
