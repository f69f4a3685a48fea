// The tower-defence board's surroundings and its level actions. "DefenseBoard"
// lays out what the level's enemy paths describe: the dirt tracks, the barn
// that is the base (its trigger costs health), the farm's flock and the
// ground that stops stray shots; it hands the paths to the wave manager.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/TemplateRegistry.h"
#include "game/data/UnitData.h"
#include "game/defense/BaseDamage.h"
#include "game/defense/DefenseLayers.h"
#include "game/defense/EnemyPathsSO.h"
#include "game/defense/FarmManager.h"
#include "game/defense/TowerDefenceActions.h"
#include "game/defense/WaveManager.h"
#include "game/level/LevelActionRole.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSO.h"
#include "game/templates/DefenseParts.h"
#include "game/templates/DefenseTemplates.h"
#include "game/templates/VisualModel.h"

namespace mk {
namespace {

constexpr eng::Vec3 kDirt{0.78f, 0.64f, 0.42f};
// Equal to the tile's 0.9 length, so tiles on a straight run along an axis meet edge to edge. A
// larger step would leave gaps.
constexpr float kTrackStep = 0.9f;

// Reports an error only when content is loaded but lacks the name; with no content it returns null
// silently. Callers store the result unchecked.
BaseData* Value(const char* name) {
  GameContent* content = GameContent::Current();
  BaseData* value = content ? content->Db().Find<BaseData>(name) : nullptr;
  if (!value && content)
    eng::Log::Error(std::string("Tower defence: no data value '") + name + "'; add it to the content");
  return value;
}

// Unlike Value, this says nothing when the name is unknown, so the caller has to test for null.
const PrefabData* Entry(const std::string& name) {
  GameContent* content = GameContent::Current();
  return content ? content->Db().Find<PrefabData>(name) : nullptr;
}

// Flat dirt tiles along the sampled path, so the player sees where enemies walk.
void LayTrack(eng::GameObject& parent, const eng::VertexPath& path) {
  // A slab this thin rounds its edges by half its height, a pixel or two on screen:
  // the fewest segments draw the lit seams between tiles.
  auto mesh = BoardRoundedBox({0.9f, 0.04f, 0.9f}, 0.2f);
  // Mesh and paint are made once per path and shared by all its tiles.
  auto paint = GamePaint(kDirt);
  // The end is included only if a step lands on it: a path 2.0 long gets tiles at 0, 0.9 and 1.8.
  // A path of zero length still gets one tile.
  for (float d = 0.f; d <= path.Length(); d += kTrackStep) {
    eng::GameObject* tile = eng::CreateGameObject("Track", &parent.GetTransform());
    const eng::Vec3 at = path.GetPointAtDistance(d, eng::EndOfPathInstruction::Stop);
    // The sampled height is dropped, so the track stays flat even where the path rises or dips.
    tile->GetTransform().SetPosition({at.x, 0.005f, at.z});
    auto* r = tile->AddComponent<eng::MeshRenderer>();
    r->MeshData = mesh;
    r->SharedMaterial = paint;
    r->CastShadows = false;
  }
}

WaveManager::PathCollection BuildPaths(eng::GameObject& root, const EnemyPathsSO& paths) {
  WaveManager::PathCollection collection;
  // Index g picks both the points in paths.groups and the list they go to, so this order must
  // match the asset's group order. If kGroupCount grew beyond these four entries, the rest would
  // be null and the loop would write through them.
  WaveManager::PathList* lists[EnemyPathsSO::kGroupCount] = {
      &collection.leftPaths, &collection.leftTwoPaths, &collection.rightPaths, &collection.rightTwoPaths};
  eng::GameObject* tracks = eng::CreateGameObject("Tracks", &root.GetTransform());
  for (int g = 0; g < EnemyPathsSO::kGroupCount; ++g)
    for (const EnemyPathsSO::Path& points : paths.groups[static_cast<std::size_t>(g)]) {
      eng::GameObject* holder = eng::CreateGameObject(EnemyPathsSO::kGroupKeys[g], &root.GetTransform());
      auto* creator = holder->AddComponent<eng::PathCreator>(eng::BezierPath(points));
      // The list refers to the creator component, whose holder object is a child of the board's
      // root.
      lists[g]->emplace_back(creator);
      LayTrack(*tracks, creator->GetVertexPath());
    }
  return collection;
}

// The barn at the paths' end: its trigger is the base.
void BuildBase(eng::GameObject& root, eng::Vec3 at, const eng::Json& p) {
  eng::GameObject* base = eng::CreateGameObject("Base", &root.GetTransform());
  base->GetTransform().SetPosition(at);
  base->SetLayer(DefenseLayers::BaseLayer());
  auto* trigger = base->AddComponent<eng::SphereCollider>(ParamFloat(p, "baseRadius", 1.6f));
  // As a trigger it reports overlaps without pushing enemies back. The object sits on the base
  // layer, while BaseDamage is told to look for the enemy layer.
  trigger->IsTrigger = true;
  auto* damage = base->AddComponent<BaseDamage>();
  damage->targetLayer = DefenseLayers::EnemyLayer();
  damage->baseDataSO = Value("BaseHealth");
  // A red barn with a dark roof, behind the point where the paths meet.
  eng::GameObject* barn = eng::CreateGameObject("Barn", &base->GetTransform());
  // The walls are 2.4 deep, so their front face lies at 2.2 - 1.2 = 1.0 behind the meeting point,
  // inside the default trigger radius of 1.6.
  barn->GetTransform().SetLocalPosition({0.f, 0.f, 2.2f});
  PaintedPart("Walls", &barn->GetTransform(), VisualShape::RoundedBox, {0.78f, 0.2f, 0.16f},
              {3.2f, 2.f, 2.4f}, {0.f, 1.f, 0.f});
  // The walls reach up to 2.0; a roof 1.4 high centred at 2.7 starts exactly there.
  PaintedPart("Roof", &barn->GetTransform(), VisualShape::Cone, {0.36f, 0.22f, 0.16f}, {3.8f, 1.4f, 3.f},
              {0.f, 2.7f, 0.f});
  // The wall front is at -1.2, and the door spans -1.27 to -1.17, so it stands out slightly
  // instead of flickering in the same plane.
  PaintedPart("Door", &barn->GetTransform(), VisualShape::Box, {0.98f, 0.94f, 0.86f}, {1.f, 1.3f, 0.1f},
              {0.f, 0.65f, -1.22f});

  auto* farm = base->AddComponent<FarmManager>();
  // The farm shares the value object that BaseDamage was given, so this must come after baseDataSO
  // is set. It is null too if that lookup failed.
  farm->farmData = damage->baseDataSO;
  // The cast drops the fraction, so 4.9 allows 4 animals.
  farm->maxAnimalCount = static_cast<int>(ParamFloat(p, "maxAnimalCount", 5.f));
  for (const char* kind : {"Chick", "Hen"})
    if (const PrefabData* entry = Entry(kind))
      farm->animalPrefabs.push_back({{"ItemModel", {{"scale", 1.4f}}}, entry});
  farm->explPrefab.deathParticlePrefab.name = "BlockBreakEffect";
  farm->spawnPos = barn;
  // These spots are local to the base. The outer two, at 2.6 to either side, clear the walls,
  // which reach 1.6 from the middle.
  for (const eng::Vec3 spot :
       {eng::Vec3{-2.6f, 0.f, 0.6f}, eng::Vec3{2.6f, 0.f, 0.6f}, eng::Vec3{0.f, 0.f, -0.6f}}) {
    eng::GameObject* stay = eng::CreateGameObject("AnimalStay", &base->GetTransform());
    stay->GetTransform().SetLocalPosition(spot);
    farm->animalStayPositions.emplace_back(stay);
  }
}

eng::GameObject* BuildDefenseBoard(const TemplateArgs& args) {
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("DefenseBoard");
  const LevelSO* level = LevelCreateManager::GetLevelSO();
  const EnemyPathsSO* paths = level ? level->enemyPaths : nullptr;
  // A missing level and a level without paths end the same way: the caller gets an empty root
  // instead of null, and the wave manager is left untouched.
  if (!paths) {
    eng::Log::Error("DefenseBoard: the level has no enemy paths; name its 'enemyPaths'");
    return root;
  }
  // The ground under the board stops stray shots.
  eng::GameObject* ground = eng::CreateGameObject("ShotGround", &root->GetTransform());
  ground->SetLayer(DefenseLayers::ObstaclesLayer());
  // The box is 1 thick and centred at -0.6, so its top lies at -0.1, just below the board and the
  // tracks. In depth it covers -34 to 46.
  ground->GetTransform().SetPosition({0.f, -0.6f, 6.f});
  ground->AddComponent<eng::BoxCollider>(eng::Vec3{80.f, 1.f, 80.f});

  eng::GameObject* spawn = eng::CreateGameObject("EnemySpawn", &root->GetTransform());
  spawn->GetTransform().SetPosition(paths->spawnPosition);
  BuildBase(*root, paths->basePosition, args.parameters);

  // The wave manager must already exist when this template is built, as the instance is used at
  // once.
  WaveManager* waves = WaveManager::Instance();
  waves->enemySpawnParent = spawn;
  waves->SetPathCollection(BuildPaths(*root, *paths));
  return root;
}

// Callers need both results: the action to fill in, as the return value, and the object to hand
// back as the template, through go.
template <class Action>
Action* AddAction(const char* name, LevelActionRole role, const TemplateArgs& args, eng::GameObject*& go) {
  go = eng::CreateGameObject(name);
  auto* action = go->AddComponent<Action>();
  // The component's current value serves as the default, so leaving the parameter out keeps
  // whatever the action class starts with.
  action->otoDestroy = ParamBool(args.parameters, "otoDestroy", action->otoDestroy);
  RegisterLevelAction(*action, role);
  return action;
}

// A null level still adds a null wave pack, which keeps the indices in step: levels A, null, C
// give packs A, null, C. Skipping the gap would hand C's waves to level 1. Without content or a
// level list, wavePacks stays empty.
eng::GameObject* BuildStartAction(const TemplateArgs& args) {
  eng::GameObject* go = nullptr;
  auto* action = AddAction<TowerDefenceLevelStartAction>("TowerDefenceLevelStartAction",
                                                         LevelActionRole::Start, args, go);
  action->healthData = Value("BaseHealth");
  // Indexed by level id, as the level list orders them.
  if (GameContent* content = GameContent::Current(); content && content->Levels())
    for (const LevelSO* level : content->Levels()->levels)
      action->wavePacks.push_back(level ? level->wavePack : nullptr);
  return go;
}

// The health name is the same one that the base trigger and the start action look up, so a rename
// has to cover all three.
eng::GameObject* BuildFailAction(const TemplateArgs& args) {
  eng::GameObject* go = nullptr;
  auto* action =
      AddAction<TowerDefenseLevelFailAction>("TowerDefenseLevelFailAction", LevelActionRole::Fail, args, go);
  action->waveData = Value("Wave");
  action->healthData = Value("BaseHealth");
  return go;
}

// There is nothing to fill in beyond what AddAction does, so its return value is dropped.
eng::GameObject* BuildCompleteAction(const TemplateArgs& args) {
  eng::GameObject* go = nullptr;
  AddAction<TowerDefenceLevelComplete>("TowerDefenceLevelComplete", LevelActionRole::Complete, args, go);
  return go;
}

eng::GameObject* BuildOutOfMove(const TemplateArgs& args) {
  eng::GameObject* go = nullptr;
  AddAction<TowerDefenseOutOfMove>("TowerDefenseOutOfMove", LevelActionRole::OutOfMove, args, go);
  return go;
}

}  // namespace

// The units and effects are registered through this call as well, which lets
// RegisterBuiltInTemplates treat the whole defense family as one. The keys mix the spellings
// "Defence" and "Defense"; they are plain strings, so a tidied spelling would be a different key.
void RegisterDefenseTemplates(TemplateRegistry& registry) {
  RegisterDefenseUnitTemplates(registry);
  RegisterDefenseFxTemplates(registry);
  registry.Register("DefenseBoard", &BuildDefenseBoard);
  registry.Register("TowerDefenceLevelStartAction", &BuildStartAction);
  registry.Register("TowerDefenceLevelComplete", &BuildCompleteAction);
  registry.Register("TowerDefenseLevelFailAction", &BuildFailAction);
  registry.Register("TowerDefenseOutOfMove", &BuildOutOfMove);
}

}  // namespace mk
