// The tower-defence unit templates: "Enemy" (walks its path; with a "throw"
// parameter it also throws sticky shots at towers) and "Tower" (placed by the
// player, builds, then its turrets shoot). Models come from the entries' visuals.
//   "unitPrefab": {"template": "Enemy", "parameters": {"throw": "StickyShot", "endOfPath": "Stop"}}
//   "unitPrefab": {"template": "Tower", "parameters": {"turrets": [{"turret": "ArcherTurret", "at": [0, 1.6,
//   0]}]}}
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "game/boot/GameContent.h"
#include "game/data/TemplateRegistry.h"
#include "game/data/UnitData.h"
#include "game/defense/CharacterAnimManager.h"
#include "game/defense/ConstructionManager.h"
#include "game/defense/DamageableEnemy.h"
#include "game/defense/DamageableHealthBar.h"
#include "game/defense/DamageableTower.h"
#include "game/defense/DefenseLayers.h"
#include "game/defense/EnemyPathFollower.h"
#include "game/defense/EnemyUnit.h"
#include "game/defense/LookToTarget.h"
#include "game/defense/TargetFinder.h"
#include "game/defense/TowerUnit.h"
#include "game/defense/UnitAttackManager.h"
#include "game/input/UnitDragMovement.h"
#include "game/templates/DefenseParts.h"
#include "game/templates/DefenseTemplates.h"
#include "game/templates/VisualModel.h"
#include "game/ui/AnimManager.h"

namespace mk {
namespace {

constexpr eng::Vec4 kHealthGreen{0.36f, 0.8f, 0.25f, 1.f};
constexpr eng::Vec3 kBuildWood{0.7f, 0.5f, 0.3f};

// Returns the highest point of a visual and its nested parts. A part's offset counts from the
// centre of its parent, so that centre is passed down as the next base. With base 0.5 and a body 1
// high the centre is 0.5 and the top 1; a part with offset 0.6 and height 0.4 has its centre at
// 1.1 and its top at 1.3, so 1.3 is returned.
float Top(const Visual& v, float base) {
  const float centre = base + v.offset.y;
  float top = centre + v.size.y * 0.5f;
  for (const Visual& part : v.parts) top = std::max(top, Top(part, centre));
  return top;
}

// The top of a model, in board units above its origin (models stand on their origin).
float VisualHeight(const Visual& v) { return Top(v, v.size.y * 0.5f); }

// Enemies and towers share the particle, named rather than linked, and differ only in the sound
// passed in.
DeathEffect Burst(FeedbackNames sound) {
  DeathEffect e;
  e.deathParticlePrefab.name = "BlockBreakEffect";
  e.destroyFeedback = sound;
  return e;
}

// Bar is the health bar component to add, one type for enemies and another for towers; it must
// have barElements with a parent and a progressBar. The component goes on the unit's root, while
// the canvas it drives is a child floating at the given height.
template <class Bar>
Bar* AddHealthBar(eng::GameObject* root, float height, float width) {
  WorldBar bar = BuildWorldBar("HealthBar", &root->GetTransform(), {0.f, height, 0.f}, width, kHealthGreen);
  auto* health = root->AddComponent<Bar>();
  health->barElements.parent = bar.root;
  health->barElements.progressBar = bar.fill;
  return health;
}

// The range sphere of an attacker looking for `targetLayer`, with a faint disc on the ground.
TargetFinderWithCollider* AddFinder(eng::Transform* parent, int targetLayer, bool withDisc) {
  eng::GameObject* range = eng::CreateGameObject("Range", parent);
  // The layer is derived from the target's layer. Callers pass the attacker's own targetLayer,
  // which keeps the sphere and the attacker agreed on whom to look for.
  range->SetLayer(DefenseLayers::FinderLayerFor(targetLayer));
  auto* sphere = range->AddComponent<eng::SphereCollider>(1.f);
  sphere->IsTrigger = true;
  auto* finder = range->AddComponent<TargetFinderWithCollider>();
  finder->finderCollider = sphere;
  if (withDisc) {
    // A dotted ring on the ground at radius 1; the finder scales it to the range.
    eng::GameObject* ring = eng::CreateGameObject("RangeRing", &range->GetTransform());
    // Set in world space, so the ring lies just above the ground however high the turret sits on
    // its tower. This counts on the tower standing at the origin while it is being built.
    ring->GetTransform().SetPosition({0.f, 0.03f, 0.f});
    constexpr int kDots = 28;
    for (int i = 0; i < kDots; ++i) {
      // Spreads the dots evenly, about 12.9 degrees apart: dot 0 lies at (1, 0, 0) and dot 7, a
      // quarter turn on, at (0, 0, 1).
      const float a = 6.2831853f * static_cast<float>(i) / kDots;
      PaintedPart("Dot", &ring->GetTransform(), VisualShape::Box, {0.98f, 0.95f, 0.7f}, {0.05f, 0.01f, 0.05f},
                  {std::cos(a), 0.f, std::sin(a)});
    }
    finder->rangeSprite = ring;
  }
  return finder;
}

// Nests the enemy so that separate motions do not overwrite each other: the root carries the path
// follower, "anim" belongs to the AnimManager, "facing" takes the turning, and the model sits
// innermost. The other components go on the root and are linked by hand to these nodes and to each
// other.
eng::GameObject* BuildEnemy(const TemplateArgs& args) {
  const Visual visual = args.entry ? args.entry->visual : Visual{};
  const float cs = LevelCellSize();
  // Visual sizes are in cells, so the cell size and the entry's own factor multiply: a cell of 2
  // and a "scale" of 1.5 give 3 world units per model unit.
  const float scale = cs * ParamFloat(args.parameters, "scale", 1.f);
  // Keeps the new components from waking before the function ends, since many of the references
  // they hold are assigned further down.
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject(args.entry ? args.entry->Name() : "Enemy");
  root->SetLayer(DefenseLayers::EnemyLayer());
  auto* enemy = root->AddComponent<EnemyUnit>();
  auto* anim = root->AddComponent<AnimManager>();
  eng::GameObject* animParent = eng::CreateGameObject("anim", &root->GetTransform());
  eng::GameObject* facing = eng::CreateGameObject("facing", &animParent->GetTransform());
  eng::GameObject* model = BuildVisualModel(visual, &facing->GetTransform(), scale);
  anim->animParent = animParent;
  enemy->animManager = anim;

  auto* follower = root->AddComponent<EnemyPathFollower>();
  // The match is exact and Stop is the last resort, so a misspelt word or "loop" in lower case
  // also ends in Stop.
  const std::string end = ParamString(args.parameters, "endOfPath", "Stop");
  follower->endOfPathInstruction = end == "Loop"      ? eng::EndOfPathInstruction::Loop
                                   : end == "Reverse" ? eng::EndOfPathInstruction::Reverse
                                                      : eng::EndOfPathInstruction::Stop;
  enemy->_pathFollower = follower;

  // World height of the model, from which the collider, bar and hand are placed. A model 1.2 high
  // at scale 1.5 is 1.8 high, with its collider centred at 0.9 and its hand at 1.44.
  const float height = VisualHeight(visual) * scale;
  // The radius follows the scale but not the height, so a tall model is covered only around its
  // middle: at scale 1.5 and height 1.8 the sphere reaches from 0.225 to 1.575.
  auto* body = root->AddComponent<eng::SphereCollider>(0.45f * scale);
  body->IsTrigger = true;
  body->Center = {0.f, height * 0.5f, 0.f};

  auto* damageable = root->AddComponent<DamageableEnemy>();
  damageable->parent = facing;
  damageable->animManager = anim;
  damageable->deathEffect = Burst(FeedbackNames::CubeBreak);
  damageable->damageTxtPrefab.name = "DamageNumber";
  // Gap and width use the cell size rather than scale, so large and small enemies carry bars of
  // the same size.
  damageable->healthBar = AddHealthBar<EnemyHealthBar>(root, height + 0.35f * cs, 0.8f * cs);
  enemy->damageableUnit = damageable;

  auto* animator = root->AddComponent<eng::Animator>();
  // The component sits on the root but animates the model, which leaves the root's transform to
  // the path follower.
  animator->Target = model;
  animator->Play("Walk");
  auto* character = root->AddComponent<CharacterAnimManager>();
  character->animator = animator;
  enemy->characterAnimManager = character;

  const std::string shot = ParamString(args.parameters, "throw");
  // Without a "throw" name the enemy only walks, and its attackManager is left as it was
  // constructed.
  if (!shot.empty()) {
    auto* thrower = root->AddComponent<StickyEnemyAttackManager>();
    // Must be set before AddFinder below, which reads it to choose the range's layer.
    thrower->targetLayer = DefenseLayers::TowerLayer();
    thrower->projectilePrefab.name = shot;
    thrower->characterAnimManager = character;
    thrower->targetFinder = AddFinder(&root->GetTransform(), thrower->targetLayer, false);
    auto* look = root->AddComponent<LookToTarget>();
    look->rotatePivotXZ = facing;
    look->afterLookForward = false;  // keeps the walking direction when idle
    thrower->lookToTarget = look;
    // A child of "facing", so the point shots leave from turns with the body.
    eng::GameObject* hand = eng::CreateGameObject("Hand", &facing->GetTransform());
    hand->GetTransform().SetLocalPosition({0.f, height * 0.8f, 0.2f * scale});
    thrower->projectileSpawnLocation = hand;
    // Hangs off the root and not off "facing", so turning the body does not swing the aim point
    // along with it.
    thrower->targetPos = eng::CreateGameObject("Aim", &root->GetTransform());
    thrower->minY = 0.8f;
    enemy->attackManager = thrower;
  }
  return root;
}

// One turret of a tower: its head turns, its range finds enemies, its shots fly from its muzzle.
void AddTurret(eng::GameObject* tower, eng::Transform* modelParent, const UnitData& entry, eng::Vec3 at,
               float scale, const std::string& projectile) {
  eng::GameObject* turret = eng::CreateGameObject(entry.Name(), modelParent);
  // The mount point is in model units, like the visual: [0, 1.6, 0] at scale 1.5 puts the turret
  // 2.4 above its parent.
  turret->GetTransform().SetLocalPosition(at * scale);
  eng::GameObject* head = eng::CreateGameObject("Head", &turret->GetTransform());
  BuildVisualModel(entry.visual, &head->GetTransform(), scale);
  // A child of the head, so shots start from where the head is pointing.
  eng::GameObject* muzzle =
      PaintedPart("Muzzle", &head->GetTransform(), VisualShape::Sphere, {0.35f, 0.3f, 0.28f},
                  eng::Vec3{0.14f * scale}, {0.f, VisualHeight(entry.visual) * scale, 0.3f * scale});
  // Placed beside the head instead of under it, so it stays still while the head turns and marks a
  // fixed direction straight ahead.
  eng::GameObject* forward = eng::CreateGameObject("Forward", &turret->GetTransform());
  forward->GetTransform().SetLocalPosition({0.f, 0.f, 5.f});

  auto* manager = turret->AddComponent<TurretAttackManager>();
  // Takes the address of the entry, not a copy, so the entry has to outlive the turret. BuildTower
  // passes one from the content database.
  manager->prefabData = &entry;
  manager->targetLayer = DefenseLayers::EnemyLayer();
  manager->projectilePrefab.name = projectile;
  manager->projectileSpawnLocation = muzzle;
  manager->targetPos = eng::CreateGameObject("Aim", &tower->GetTransform());
  manager->targetFinder = AddFinder(&turret->GetTransform(), manager->targetLayer, true);
  auto* look = turret->AddComponent<LookToTarget>();
  look->rotatePivotXZ = head;
  look->lookPivot = forward;
  manager->lookToTarget = look;
}

// A scaffold of four posts and a plank, with the build bar over it.
void AddConstruction(eng::GameObject* root, ConstructionManager& build, float scale, float height) {
  // Scaffold, bar and markers share this one parent, so the whole construction display can be
  // switched or removed together.
  eng::GameObject* elements = eng::CreateGameObject("Construction", &root->GetTransform());
  build.constructionElementsParent = elements;
  eng::GameObject* area = eng::CreateGameObject("Scaffold", &elements->GetTransform());
  // Posts are 0.7 high and centred at 0.35, so they stand on the ground and end at 0.7, where the
  // plank is centred.
  for (float x : {-0.3f, 0.3f})
    for (float z : {-0.3f, 0.3f})
      PaintedPart("Post", &area->GetTransform(), VisualShape::Box, kBuildWood,
                  {0.08f * scale, 0.7f * scale, 0.08f * scale}, {x * scale, 0.35f * scale, z * scale});
  PaintedPart("Plank", &area->GetTransform(), VisualShape::Box, kBuildWood,
              {0.7f * scale, 0.06f * scale, 0.7f * scale}, {0.f, 0.7f * scale, 0.f});
  WorldBar bar = BuildWorldBar("BuildBar", &elements->GetTransform(), {0.f, 0.f, 0.f}, 0.8f * scale,
                               {0.98f, 0.77f, 0.2f, 1.f});
  // The scaffold is 0.73 high including half the plank, so a start 0.8 lower puts it wholly below
  // the ground.
  eng::GameObject* start = eng::CreateGameObject("AreaStart", &elements->GetTransform());
  start->GetTransform().SetLocalPosition({0.f, -0.8f * scale, 0.f});
  // Marks a spot above the finished model; the bar itself is built at the parent's origin.
  eng::GameObject* barEnd = eng::CreateGameObject("BarEnd", &elements->GetTransform());
  barEnd->GetTransform().SetLocalPosition({0.f, height + 0.25f * scale, 0.f});
  ConstructionManager::ConstructionElements& e = build.constructionElements;
  e.constructBar = bar.fill;
  e.constructBarParent = bar.root;
  e.constructAreaParent = area;
  e.constructionAreaStartPos = start;
  e.constructionBarEndPos = barEnd;
  e.completeParticle.name = "BlockBreakEffect";
  e.completeFeedback = FeedbackNames::DropFeedbacks;
}

// Builds a tower that can be dragged, shot at, constructed and levelled up. Model and turrets
// share the "anim" node, so they move together, while colliders, health bar and scaffold hang off
// the root and stay clear of that motion.
eng::GameObject* BuildTower(const TemplateArgs& args) {
  const Visual visual = args.entry ? args.entry->visual : Visual{};
  const float scale = LevelCellSize() * ParamFloat(args.parameters, "scale", 1.f);
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject(args.entry ? args.entry->Name() : "Tower");
  auto* tower = root->AddComponent<TowerUnit>();
  auto* anim = root->AddComponent<AnimManager>();
  auto* movement = root->AddComponent<UnitDragMovement>();
  eng::GameObject* animParent = eng::CreateGameObject("anim", &root->GetTransform());
  eng::GameObject* model = BuildVisualModel(visual, &animParent->GetTransform(), scale);
  anim->animParent = animParent;
  tower->animManager = anim;
  tower->unitMovement = movement;
  movement->animManager = anim;

  const float height = VisualHeight(visual) * scale;
  // This box is for picking the tower up and the HitBox below, of equal size, is for taking
  // damage. An object has one layer, so the two need separate objects.
  auto* pick = root->AddComponent<eng::BoxCollider>(eng::Vec3{0.8f * scale, height, 0.8f * scale});
  pick->Center = {0.f, height * 0.5f, 0.f};
  root->SetLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::MoveLayer));

  GameContent* content = GameContent::Current();
  // The list is optional, and a turret whose entry is not found is logged and skipped, so the
  // tower is still built with the remaining ones.
  if (const auto it = args.parameters.find("turrets"); it != args.parameters.end() && it->is_array())
    for (const eng::Json& t : *it) {
      const std::string name = t.is_object() ? ParamString(t, "turret") : std::string();
      const UnitData* turret = content ? content->Db().Find<UnitData>(name) : nullptr;
      if (!turret) {
        eng::Log::Error("Tower '" + root->Name() + "': no turret entry '" + name + "'; name a UnitData");
        continue;
      }
      // The default mount is the top of the model left unscaled, because AddTurret multiplies by
      // scale; passing height here would apply the scale twice.
      AddTurret(root, &animParent->GetTransform(), *turret,
                ParamVec3(t, "at", {0.f, VisualHeight(visual), 0.f}), scale,
                ParamString(t, "projectile", "Bolt"));
    }

  eng::GameObject* hitBox = eng::CreateGameObject("HitBox", &root->GetTransform());
  hitBox->SetLayer(DefenseLayers::TowerLayer());
  auto* box = hitBox->AddComponent<eng::BoxCollider>(eng::Vec3{0.8f * scale, height, 0.8f * scale});
  box->IsTrigger = true;
  box->Center = {0.f, height * 0.5f, 0.f};
  auto* damageable = root->AddComponent<DamageableTower>();
  // The collider is on the child and the damageable on the root, so this component links a hit on
  // the box to the tower.
  auto* trigger = hitBox->AddComponent<DamageTrigger>();
  trigger->damageableUnit = damageable;
  damageable->colliderParent = hitBox;
  damageable->deathEffect = Burst(FeedbackNames::BombExplode);
  damageable->damageTxtPrefab.name = "DamageNumber";
  damageable->healthBar = AddHealthBar<TowerHealthBar>(root, height + 0.2f * scale, 0.7f * scale);
  tower->damageableUnit = damageable;

  auto* build = root->AddComponent<ConstructionManager>();
  AddConstruction(root, *build, scale, height);
  tower->constructionManager = build;

  eng::GameObject* levelUp =
      PaintedPart("LevelUp", &root->GetTransform(), VisualShape::Cylinder, {0.98f, 0.8f, 0.25f},
                  {1.f * scale, 0.04f * scale, 1.f * scale}, {0.f, 0.05f, 0.f});
  // Starts hidden; the tower reaches it through levelUpEffect.
  levelUp->SetActive(false);
  tower->levelUpEffect = levelUp;

  auto* animator = root->AddComponent<eng::Animator>();
  animator->Target = model;
  animator->Play("Idle");
  return root;
}

}  // namespace

void RegisterDefenseUnitTemplates(TemplateRegistry& registry) {
  registry.Register("Enemy", &BuildEnemy);
  registry.Register("Tower", &BuildTower);
}

}  // namespace mk
