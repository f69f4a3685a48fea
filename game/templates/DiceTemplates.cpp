/*
 * Assembles a level's dice area and the single dice used in it. The placement gets two felt slots,
 * an empty parent for dice and a pack looked up by name; it creates no dice itself but leaves that
 * to the DicePlacement component. Pad widths, default slot positions and dice models follow the
 * level's cell size, so they keep their proportion to the board.
 */
#include "game/templates/DiceTemplates.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/boot/GameContent.h"
#include "game/data/DicePackSO.h"
#include "game/data/PrefabData.h"
#include "game/data/TemplateRegistry.h"
#include "game/supply/Dice.h"
#include "game/supply/DicePlacement.h"
#include "game/templates/DefenseParts.h"
#include "game/templates/VisualModel.h"

namespace mk {
namespace {

// A slot: a round felt pad the dice rests on.
eng::GameObject* BuildSlot(const char* name, eng::Transform* parent, eng::Vec3 at, float cell) {
  eng::GameObject* slot = eng::CreateGameObject(name, parent);
  slot->GetTransform().SetLocalPosition(at);
  eng::GameObject* pad = eng::CreateGameObject("Pad", &slot->GetTransform());
  // Lowers the pad by half its 0.06 thickness, so its top is level with the slot's origin and dice
  // placed there rest on the felt.
  pad->GetTransform().SetLocalPosition({0.f, -0.03f, 0.f});
  pad->GetTransform().SetLocalScale({0.66f * cell, 0.06f, 0.66f * cell});
  auto* felt = pad->AddComponent<eng::MeshRenderer>();
  felt->MeshData = ShapeMesh(VisualShape::Cylinder);
  felt->SharedMaterial = GamePaint({0.22f, 0.45f, 0.3f});
  return slot;
}

eng::GameObject* BuildDicePlacement(const TemplateArgs& args) {
  const eng::Json& p = args.parameters;
  eng::BuildScope scope;  // deals once it is placed
  eng::GameObject* root = eng::CreateGameObject("DicePlacement");
  auto* placement = root->AddComponent<DicePlacement>();
  const float cell = LevelCellSize();
  placement->slotSpace = ParamFloat(p, "slotSpace", placement->slotSpace);
  // The defaults are counted in cells: with a cell of 2 the main slot is at (6, 0, 2) and the
  // second at (6, 0, 4.4). Values from the parameters are used as they stand, without the cell
  // factor.
  placement->slotElements.mainSlot =
      BuildSlot("MainSlot", &root->GetTransform(), ParamVec3(p, "mainSlot", {3.f * cell, 0.f, cell}), cell);
  placement->slotElements.secondSlot = BuildSlot("SecondSlot", &root->GetTransform(),
                                                 ParamVec3(p, "secondSlot", {3.f * cell, 0.f, 2.2f * cell}), cell);
  placement->slotElements.diceParent = eng::CreateGameObject("Dices", &root->GetTransform());
  const std::string pack = ParamString(p, "dicePack");
  GameContent* content = GameContent::Current();
  placement->dicePackSO = content ? content->Db().Find<DicePackSO>(pack) : nullptr;
  // Reported only when content is loaded; without it no pack could be found, and the name is not
  // to blame.
  if (!placement->dicePackSO && content)
    eng::Log::Error("DicePlacement: no dice pack '" + pack + "' (a DicePackSO)");
  return root;
}

eng::GameObject* BuildDice(const TemplateArgs& args) {
  eng::GameObject* root = eng::CreateGameObject(args.entry ? args.entry->Name() : "Dice");
  root->AddComponent<Dice>();
  BuildVisualModel(args.entry ? args.entry->visual : Visual{}, &root->GetTransform(), LevelCellSize());
  return root;
}

}  // namespace

void RegisterDiceTemplates(TemplateRegistry& registry) {
  registry.Register("DicePlacement", &BuildDicePlacement);
  registry.Register("Dice", &BuildDice);
}

}  // namespace mk
