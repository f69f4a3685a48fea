#include "game/templates/UnitTemplates.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/World.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/PrefabData.h"
#include "game/data/TemplateRegistry.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"
#include "game/input/UnitDragMovement.h"
#include "game/input/UnitTapMovement.h"
#include "game/templates/VisualModel.h"
#include "game/ui/AnimBombExplode.h"
#include "game/ui/AnimManager.h"
#include "game/units/BoosterUnit.h"
#include "game/units/DefaultUnit.h"
#include "game/units/StackableUnit.h"

namespace mk {

namespace {

// The box around a visual and its parts, about the root part's centre.
void GrowBounds(const Visual& v, eng::Vec3 at, eng::Vec3& lo, eng::Vec3& hi) {
  const eng::Vec3 centre = at + v.offset;
  lo = glm::min(lo, centre - v.size * 0.5f);
  hi = glm::max(hi, centre + v.size * 0.5f);
  for (const Visual& part : v.parts) GrowBounds(part, centre, lo, hi);
}

float CellScale(const eng::Json& parameters) {
  float scale = LevelCellSize();
  if (auto it = parameters.find("scale"); it != parameters.end() && it->is_number())
    scale *= it->get<float>();
  return scale;
}

// Flights along a path (a neighbour merge's, a tap move's) use the unit's own follower.
void Wire(UnitDragMovement&, eng::GameObject& root) { root.AddComponent<ABPathFollower>(); }
void Wire(UnitTapMovement& movement, eng::GameObject& root) {
  movement.pathFollower = root.AddComponent<ABPathFollower>();
  movement.abPathMakerPrefab.name = "ABPathMaker";
}

// A booster's fuse and blast play on its model.
void WireExplosion(Unit&, eng::GameObject&, eng::GameObject&) {}
void WireExplosion(BoosterUnit& unit, eng::GameObject& animParent, eng::GameObject& model) {
  auto* blast = animParent.AddComponent<AnimBombExplode>();
  blast->animParent = &animParent;
  for (eng::MeshRenderer* mesh : model.GetComponentsInChildren<eng::MeshRenderer>())
    blast->animObjects.push_back(
        {&mesh->GetGameObject(), mesh->GetTransform().LocalScale(), mesh->GetTransform().LocalEulerAngles()});
  unit.bombExplode = blast;
}

template <class UnitType, class MovementType>
eng::GameObject* BuildUnit(const TemplateArgs& args) {
  const Visual visual = args.entry ? args.entry->visual : Visual{};
  const float scale = CellScale(args.parameters);

  eng::GameObject* root = eng::CreateGameObject(args.entry ? args.entry->Name() : "Unit");
  auto* unit = root->AddComponent<UnitType>();
  auto* anim = root->AddComponent<AnimManager>();
  auto* movement = root->AddComponent<MovementType>();
  Wire(*movement, *root);

  // The animation parent carries the model, so merges and landings move the toy, not its box.
  eng::GameObject* animParent = eng::CreateGameObject("anim", &root->GetTransform());
  // A visual's front is +z; turned round, the toy faces the camera behind the board.
  eng::GameObject* facing = eng::CreateGameObject("facing", &animParent->GetTransform());
  facing->GetTransform().SetLocalEulerAngles({0.f, 180.f, 0.f});
  eng::GameObject* model = BuildVisualModel(visual, &facing->GetTransform(), scale);
  anim->animParent = animParent;
  unit->animManager = anim;
  unit->unitMovement = movement;
  WireExplosion(*unit, *animParent, *model);
  movement->animManager = anim;

  // Tap-moved units go where their cell is tapped, so they must not catch the press themselves.
  if constexpr (!std::is_same_v<MovementType, UnitTapMovement>) {
    eng::Vec3 lo{0.f}, hi{0.f};
    GrowBounds(visual, eng::Vec3{0.f}, lo, hi);
    const eng::Vec3 lift{0.f, visual.size.y * 0.5f, 0.f};  // the model stands on its origin
    auto* box = root->AddComponent<eng::BoxCollider>((hi - lo) * scale);
    box->Center = ((lo + hi) * 0.5f + lift) * scale;
    box->Center.z = -box->Center.z;  // turned round with the model
  }
  root->SetLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::MoveLayer));

  auto* animator = root->AddComponent<eng::Animator>();
  animator->Target = model;
  animator->Play("Idle");
  return root;
}

// The path object of one flight: a holder for the curve and its maker.
eng::GameObject* BuildPathMaker(const TemplateArgs&) {
  eng::GameObject* root = eng::CreateGameObject("ABPathMaker");
  auto* holder = root->AddComponent<eng::PathCreator>();
  root->AddComponent<ABPathMaker>()->pathHolder = holder;
  return root;
}

}  // namespace

void RegisterUnitTemplates(TemplateRegistry& registry) {
  registry.Register("Unit", &BuildUnit<DefaultUnit, UnitDragMovement>);
  registry.Register("StackableUnit", &BuildUnit<StackableUnit, UnitTapMovement>);
  registry.Register("BoosterUnit", &BuildUnit<BoosterUnit, UnitDragMovement>);
  registry.Register("ABPathMaker", &BuildPathMaker);
}

}  // namespace mk
