#include "game/templates/CellTemplates.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/PrefabData.h"
#include "game/data/TemplateRegistry.h"
#include "game/grid/CellShelter.h"
#include "game/grid/states/DefaultCell.h"
#include "game/grid/states/GridCloseState.h"
#include "game/grid/states/GridEmptyState.h"
#include "game/grid/states/GridUnitState.h"
#include "game/input/GridTapButton.h"
#include "game/input/UnitBaseMovement.h"
#include "game/templates/VisualModel.h"

namespace mk {

namespace {

// Farm palette: sandy tiles, stone covers, pale markers.
const eng::Vec3 kSand{0.91f, 0.82f, 0.60f};
const eng::Vec3 kBaseSand{0.85f, 0.75f, 0.52f};
const eng::Vec3 kStone{0.60f, 0.60f, 0.58f};
const eng::Vec3 kStoneTop{0.68f, 0.68f, 0.66f};
const eng::Vec3 kMarkYellow{1.00f, 0.84f, 0.30f};
const eng::Vec3 kMarkWhite{0.97f, 0.97f, 0.90f};
const eng::Vec3 kMarkGreen{0.72f, 0.95f, 0.62f};
const eng::Vec3 kCrate{0.69f, 0.48f, 0.26f};

Visual Shape(VisualShape shape, eng::Vec3 color, eng::Vec3 size) {
  Visual v;
  v.shape = shape;
  v.color = color;
  v.size = size;
  return v;
}

eng::GameObject* Child(const char* name, eng::GameObject* parent, eng::Vec3 localPosition = eng::Vec3{0.f}) {
  eng::GameObject* go = eng::CreateGameObject(name, &parent->GetTransform());
  go->GetTransform().SetLocalPosition(localPosition);
  return go;
}

// A switched-off flat marker lying at `height` (scene units).
eng::GameObject* Marker(const char* name, eng::GameObject* parent, const Visual& look, float height,
                        float cs) {
  eng::GameObject* go = BuildVisualModel(look, &parent->GetTransform(), cs, name);
  go->GetTransform().SetLocalPosition({0.f, height, 0.f});
  go->SetActive(false);
  return go;
}

// The animated part of a state object, starting shrunk to nothing.
eng::GameObject* AnimPart(eng::GameObject* stateObject) {
  eng::GameObject* anim = Child("anim", stateObject);
  anim->GetTransform().SetLocalScale(eng::Vec3{0.f});
  return anim;
}

// The empty and closed objects get their footprint from SetSize (scene units);
// their models are built at cell size, so this child takes the cell size back out.
eng::GameObject* Footprint(eng::GameObject* anim, float cs) {
  eng::GameObject* fit = Child("fit", anim);
  fit->GetTransform().SetLocalScale({1.f / cs, 1.f, 1.f / cs});
  return fit;
}

eng::GameObject* FootprintObject(const char* name, eng::GameObject* parent, float cs) {
  eng::GameObject* go = Child(name, parent);
  go->GetTransform().SetLocalScale({cs, 1.f, cs});
  return go;
}

GridEmptyState* BuildEmptyState(eng::GameObject* parent, const Visual& tile, float cs) {
  eng::GameObject* go = FootprintObject("EmptyState", parent, cs);
  auto* state = go->AddComponent<GridEmptyState>();
  eng::GameObject* anim = AnimPart(go);
  eng::GameObject* fit = Footprint(anim, cs);
  BuildVisualModel(tile, &fit->GetTransform(), cs, "tile");
  const float top = tile.size.y * cs;
  state->animParent = anim;
  state->highlight =
      Marker("highlight", fit, Shape(VisualShape::Cylinder, kMarkYellow, {0.8f, 0.02f, 0.8f}), top, cs);
  state->baseHighlight =
      Marker("baseHighlight", fit, Shape(VisualShape::RoundedBox, kMarkWhite, {0.9f, 0.02f, 0.9f}), top, cs);
  state->unitHighlight =
      Marker("unitHighlight", fit, Shape(VisualShape::Cylinder, kMarkGreen, {0.6f, 0.025f, 0.6f}), top, cs);
  return state;
}

GridCloseState* BuildCloseState(eng::GameObject* parent, float cs) {
  eng::GameObject* go = FootprintObject("CloseState", parent, cs);
  auto* state = go->AddComponent<GridCloseState>();
  eng::GameObject* anim = AnimPart(go);
  anim->SetActive(false);
  eng::GameObject* fit = Footprint(anim, cs);
  Visual slab = Shape(VisualShape::RoundedBox, kStone, {0.98f, 0.3f, 0.98f});
  slab.parts.push_back(Shape(VisualShape::RoundedBox, kStoneTop, {0.7f, 0.04f, 0.7f}));
  slab.parts.back().offset = {0.f, 0.16f, 0.f};
  // Slightly raised over the ground, so a closed cell reads as blocked.
  eng::GameObject* model = BuildVisualModel(slab, &fit->GetTransform(), cs, "cover");
  model->GetTransform().SetLocalPosition({0.f, 0.05f * cs, 0.f});
  state->animParent = anim;
  return state;
}

GridUnitState* BuildUnitState(eng::GameObject* parent, float cs) {
  eng::GameObject* go = Child("UnitState", parent);
  auto* state = go->AddComponent<GridUnitState>();
  eng::GameObject* anim = AnimPart(go);
  BuildVisualModel(Shape(VisualShape::Cylinder, kBaseSand, {0.7f, 0.05f, 0.7f}), &anim->GetTransform(), cs,
                   "base");
  state->animParent = anim;
  state->highlight = Marker("highlight", anim, Shape(VisualShape::Cylinder, kMarkYellow, {0.8f, 0.02f, 0.8f}),
                            0.05f * cs, cs);
  return state;
}

eng::GameObject* BuildGridCell(const TemplateArgs& args) {
  const float cs = LevelCellSize();
  const Visual tile =
      args.entry ? args.entry->visual : Shape(VisualShape::RoundedBox, kSand, {0.96f, 0.2f, 0.96f});
  eng::GameObject* root = eng::CreateGameObject("GridCell");
  auto* shelter = root->AddComponent<CellShelter>();
  eng::GameObject* anim = Child("animParent", root);
  CellShelter::Parents& p = shelter->stateParents;
  p.animParent = anim;
  p.emptyStateParent = Child("emptyStateParent", anim);
  p.closeStateParent = Child("closeStateParent", anim);
  p.cellStateParent = Child("cellStateParent", anim);
  // Units stand on the base of the unit state.
  p.unitStateParent = Child("unitStateParent", anim, {0.f, 0.05f * cs, 0.f});
  shelter->emptyState = BuildEmptyState(p.emptyStateParent.Get(), tile, cs);
  shelter->closeState = BuildCloseState(p.closeStateParent.Get(), cs);
  shelter->unitState = BuildUnitState(anim, cs);
  // The surface a dragged unit slides over: the pointer finds the cell through it.
  // Its top stands above a block, so a dragged unit rides over the crates instead of through them.
  auto* surface = root->AddComponent<eng::BoxCollider>(eng::Vec3{cs, 0.5f * cs, cs});
  surface->Center = {0.f, 0.25f * cs, 0.f};
  // Tap-to-move levels pick cells too (their mode adds the cells' layer to the pick mask).
  root->AddComponent<GridTapButton>();
  root->SetLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
  return root;
}

eng::GameObject* BuildCellBlock(const TemplateArgs& args) {
  const float cs = LevelCellSize();
  const Visual look = args.entry ? args.entry->visual : Shape(VisualShape::Box, kCrate, {0.8f, 0.3f, 0.8f});
  const eng::Json& params = args.parameters;
  const auto it = params.is_object() ? params.find("stackHeight") : params.end();
  const float stackHeight = it != params.end() && it->is_number() ? it->get<float>() : look.size.y;

  eng::GameObject* root = eng::CreateGameObject("CellBlock");
  auto* block = root->AddComponent<DefaultCell>();
  block->lockGridParticlePrefab = ObjectTemplateRef{"BlockBreakEffect"};
  eng::GameObject* anim = Child("animParent", root);
  BuildVisualModel(look, &anim->GetTransform(), cs, "block");
  // The highlighted look: each part a lighter tint of its own colour.
  for (eng::MeshRenderer* r : anim->GetComponentsInChildren<eng::MeshRenderer>(true)) {
    const eng::Vec4 c = r->SharedMaterial ? r->SharedMaterial->BaseColor : eng::Vec4{1.f};
    r->HighlightMaterial = GamePaint(glm::mix(eng::Vec3(c), eng::Vec3{1.f}, 0.35f));
  }
  block->animParent = anim;
  block->topPoint = Child("topPoint", root, {0.f, stackHeight * cs, 0.f});
  return root;
}

// Plays its burst once and removes itself when the last splinter is gone.
class BurstThenDestroy final : public eng::Component {
 public:
  void Update() override {
    const auto* particles = GetComponent<eng::ParticleSystem>();
    if (particles && particles->IsPlaying()) {
      _played = true;
      return;
    }
    // A burst that never showed (no particles) goes too, after a frame or two.
    if (_played || ++_idleFrames > 2) eng::Destroy(&GetGameObject());
  }

 private:
  bool _played = false;
  int _idleFrames = 0;
};

eng::GameObject* BuildBlockBreakEffect(const TemplateArgs& args) {
  const float cs = LevelCellSize();
  const eng::Vec3 color = args.entry ? args.entry->visual.color : kCrate;
  eng::GameObject* root = eng::CreateGameObject("BlockBreakEffect");
  auto* particles = root->AddComponent<eng::ParticleSystem>();
  particles->Look = eng::ParticleLook::Cube;
  particles->PlayOnAwake = true;
  eng::ParticleBurst& b = particles->Burst;
  b.Count = 14;
  b.SpeedMin = 2.f;
  b.SpeedMax = 4.5f;
  b.LifetimeMin = 0.4f;
  b.LifetimeMax = 0.8f;
  b.Size = 0.12f * cs;
  b.EndSize = 0.02f * cs;
  b.StartColor = {color, 1.f};
  b.EndColor = {color, 0.f};
  b.Shape = eng::ParticleShape::Cone;
  b.ConeAngle = 50.f;
  b.Radius = 0.25f * cs;
  root->AddComponent<BurstThenDestroy>();
  return root;
}

}  // namespace

void RegisterCellTemplates(TemplateRegistry& registry) {
  registry.Register("GridCell", &BuildGridCell);
  registry.Register("CellBlock", &BuildCellBlock);
  registry.Register("BlockBreakEffect", &BuildBlockBreakEffect);
}

}  // namespace mk
