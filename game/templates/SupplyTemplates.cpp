/*
 * Turns content parameters into the objects that supply units, refill them and buy them back. Each
 * builder reads its parameters with a fallback, creates the object and its children, and links the
 * components to each other before returning the root. Missing assets or unknown names are logged
 * and the object is still built, so a content mistake costs a feature rather than the level.
 * Builders that wire several components hold a build scope, which delays waking until the links
 * are set. Level actions go through the shared helper, which also files them under a role.
 */
#include "game/templates/SupplyTemplates.h"
#include "game/templates/PriceCard.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/GameContent.h"
#include "game/data/PrefabData.h"
#include "game/data/TemplateRegistry.h"
#include "game/grid/GridSettings.h"
#include "game/input/UnitBaseMovement.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/MergeLevelComplete.h"
#include "game/level/MergeLevelFail.h"
#include "game/level/PlacementOutOfMoveControl.h"
#include "game/level/RandomFillAction.h"
#include "game/level/UnitSell.h"
#include "game/level/WorkActionPlayer.h"
#include "game/supply/UnitMovePack.h"
#include "game/supply/UnitPack.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/supply/UnitSlotTypeSO.h"
#include "game/templates/LevelTemplates.h"
#include "game/templates/VisualModel.h"

namespace mk {
namespace {

// Reads one parameter, returning the fallback when the key is absent or its value has the wrong
// JSON type. The fallback's type picks the check: a slotSpace written as the string "2" is not
// converted, so the row keeps its default spacing. Text parameters need an explicit std::string,
// since a bare literal would deduce a character pointer.
template <class T>
T Param(const eng::Json& params, const char* key, T fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->template get<bool>() : fallback;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return it->is_number() ? it->template get<T>() : fallback;
  } else {
    return it->is_string() ? it->template get<T>() : fallback;
  }
}

// Matching is exact, including case. An unknown name gives nullopt, so the caller can report it
// and leave the component's own default in place.
std::optional<UnitManager::GetTypeForUnit> SourceFromName(const std::string& name) {
  using S = UnitManager::GetTypeForUnit;
  if (name == "InBoard") return S::InBoard;
  if (name == "InPack") return S::InPack;
  if (name == "InHide") return S::InHide;
  if (name == "InBoardWithLootCalc") return S::InBoardWithLootCalc;
  if (name == "InWave") return S::InWave;
  if (name == "InOrder") return S::InOrder;
  return std::nullopt;
}

// Gives null when no content is current, so callers must test the result before relying on the
// asset.
template <class T>
T* FindAsset(const std::string& name) {
  GameContent* content = GameContent::Current();
  return content ? content->Db().Find<T>(name) : nullptr;
}

// The board's centre along x, from the level being built.
float BoardCentreX() {
  const GridSettings* grid = LevelCreateManager::GetGridSettings();
  if (!grid) return 0.f;
  const BoardSettings& b = grid->boardSettings;
  // The end value is exclusive, hence the minus one: the centre lies halfway between the first and
  // last column. With start 0, end 5 and cells 2 wide it is (0 + 5 - 1) * 0.5 * 2 = 4, the
  // position of column 2.
  return static_cast<float>(b.GetStartValue() + b.GetEndValue() - 1) * 0.5f * b.gridCellSize.x;
}

eng::GameObject* BuildPlacementSlot(const TemplateArgs& args) {
  const eng::Json& p = args.parameters;
  eng::BuildScope scope;  // the row wakes once it is wired
  eng::GameObject* root = eng::CreateGameObject("UnitPlacementSlot");
  eng::GameObject* slots = eng::CreateGameObject("Slots", &root->GetTransform());
  slots->GetTransform().SetLocalPosition({BoardCentreX(), 0.f, 0.f});
  auto* row = root->AddComponent<UnitPlacementSlot>();
  row->placementSlotParent = slots;
  // The default spacing is one cell, which lines the offers up with the board's columns. The slots
  // made below all start at the parent's origin; the spacing is only stored here.
  row->slotSpace = Param(p, "slotSpace", LevelCellSize());
  row->totalSlot = Param(p, "totalSlot", 3);
  row->reloadTimer = Param(p, "reloadTimer", 5.f);
  row->refillOnStart = Param(p, "refillOnStart", true);
  const std::string source = Param<std::string>(p, "getTypeForUnit", "InBoard");
  if (auto s = SourceFromName(source))
    row->getTypeForUnitForUnit = *s;
  else
    eng::Log::Error("UnitPlacementSlot: no unit source '" + source + "'; use InBoard, InPack, InOrder, ...");
  const std::string slotType = Param<std::string>(p, "slotType", "DefaultSlots");
  row->unitSlotTypeSO = FindAsset<UnitSlotTypeSO>(slotType);
  row->unitPackPrefab.name = Param<std::string>(p, "packTemplate", "UnitPack");
  if (!row->unitSlotTypeSO)
    eng::Log::Warning("UnitPlacementSlot: no slot kinds '" + slotType + "'; every slot offers one unit");
  const float cs = LevelCellSize();
  // A total of zero or less leaves the row without slots. The list is filled in index order, so
  // entry i is the object named "Slot" plus i.
  for (int i = 0; i < row->totalSlot; ++i) {
    eng::GameObject* slot = eng::CreateGameObject("Slot" + std::to_string(i), &slots->GetTransform());
    // A wooden tray under each offer, so the row reads as the place to take units from.
    eng::GameObject* tray = eng::CreateGameObject("Tray", &slot->GetTransform());
    // Half the tray's height of 0.08, so its top is level with the slot's origin and an offer
    // placed there stands on the wood.
    tray->GetTransform().SetLocalPosition({0.f, -0.04f, 0.f});
    tray->GetTransform().SetLocalScale({0.86f * cs, 0.08f, 0.86f * cs});
    auto* wood = tray->AddComponent<eng::MeshRenderer>();
    // A unit box stretched by the tray's scale, so trays of every cell size share one cached mesh.
    wood->MeshData = GameMeshes().RoundedBox(eng::Vec3(1.f), 0.2f);
    wood->SharedMaterial = GamePaint({0.72f, 0.52f, 0.32f});
    row->slotList.emplace_back(slot);
  }
  return root;
}

// A multi-cell offer: the pick-up box (sized to its shape when its units are made), the movement, and
// a body carrying the nine anchors, small while it waits in its slot.
eng::GameObject* BuildUnitPack(const TemplateArgs&) {
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("UnitPack");
  auto* pack = root->AddComponent<UnitPack>();
  auto* movement = root->AddComponent<UnitMovePack>();
  root->AddComponent<eng::BoxCollider>();
  // The pack and its movement refer to each other, so both must exist before either link is set.
  movement->unitPack = pack;
  pack->_unitMovement = movement;
  eng::GameObject* body = eng::CreateGameObject("Body", &root->GetTransform());
  // The scale is on the body rather than the root, so the root's pick-up box is not shrunk with
  // the units.
  body->GetTransform().SetLocalScale(eng::Vec3{UnitPack::SlotScale});
  pack->body = body;
  for (std::size_t i = 0; i < pack->unitPos.size(); ++i)
    pack->unitPos[i] = eng::CreateGameObject("Anchor" + std::to_string(i), &body->GetTransform());
  // Called last, when the box, body and anchors are in place.
  movement->LayerControl();
  return root;
}

eng::GameObject* BuildRandomFill(const TemplateArgs& args) {
  eng::GameObject* go = eng::CreateGameObject("RandomFillAction");
  auto* action = go->AddComponent<RandomFillAction>();
  // Content chooses the flight path here, whereas the neighbour merge's path name is fixed in
  // code.
  action->abPathMakerPrefab.name = Param<std::string>(args.parameters, "pathTemplate", "");
  return go;
}

// The screen button of a WorkActionPlayer; it goes with the player.
class ActionButtonLink : public eng::Component {
 public:
  // The button is parented to the screen canvas, not to the player, so destroying the player would
  // otherwise leave it on screen. The reference is tested first because the button may already
  // have gone with its canvas, or may not have been made at all.
  eng::Ref<eng::GameObject> button;
  // Kept beside the button so that the click subscription belongs to the player's object.
  eng::Subscription click;
  void OnDestroy() override {
    if (button) eng::Destroy(button.Get());
  }
};

eng::GameObject* BuildRefillButton(const TemplateArgs& args) {
  eng::GameObject* root = eng::CreateGameObject("RefillButton");
  auto* player = root->AddComponent<WorkActionPlayer>();
  player->workActionPrefab.name = Param<std::string>(args.parameters, "action", "RandomFillAction");
  auto* link = root->AddComponent<ActionButtonLink>();
  eng::Canvas* canvas = eng::FindObjectOfType<eng::Canvas>();
  auto* canvasRect = canvas ? canvas->GetGameObject().GetComponent<eng::RectTransform>() : nullptr;
  if (!canvasRect) return root;  // headless tools without a screen: the player alone
  eng::RectTransform* rect = eng::CreateUiObject("RefillButton", canvasRect);
  // Both anchors are the same point, near the lower right, so the button keeps its 220-unit size
  // when the canvas changes shape.
  rect->SetAnchors({0.85f, 0.12f}, {0.85f, 0.12f});
  rect->SetSizeDelta({220, 220});
  auto* image = rect->GetGameObject().AddComponent<eng::Image>();
  image->Color = {0.96f, 0.75f, 0.2f, 1.f};
  auto* button = rect->GetGameObject().AddComponent<eng::Button>();
  eng::RectTransform* labelRect = eng::CreateUiObject("Label", rect);
  // Anchors at opposite corners with no extra size make the label cover the whole button.
  labelRect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  labelRect->SetSizeDelta({0, 0});
  auto* label = labelRect->GetGameObject().AddComponent<eng::Text>();
  label->Value = "Refill";
  label->FontSize = 48.f;
  link->button = &rect->GetGameObject();
  // The handler holds a checked reference instead of a raw pointer, so a click that arrives after
  // the player is destroyed does nothing.
  const eng::Ref<WorkActionPlayer> target(player);
  link->click = button->OnClick.Subscribe([target] {
    if (target) target->PlayAction();
  });
  return root;
}

eng::GameObject* BuildSellArea(const TemplateArgs& args) {
  const eng::Json& p = args.parameters;
  const float cell = LevelCellSize();
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("UnitSellArea");
  auto* sell = root->AddComponent<UnitSell>();
  const std::string item = Param<std::string>(p, "item", "Coin");
  // A missing item only brings a warning: the area is still built, with no item set in its price.
  sell->sellPrice.prefabData = FindAsset<PrefabData>(item);
  if (!sell->sellPrice.prefabData) eng::Log::Warning("UnitSellArea: no item '" + item + "' to pay with");
  sell->sellPrice.value = Param(p, "value", 5);
  sell->sellPrice.saveInPrefabData = true;

  // A crate lid with a coin on it: the drop surface the dragged unit slides over.
  Visual pad;
  pad.shape = VisualShape::RoundedBox;
  pad.color = {0.55f, 0.36f, 0.2f};
  pad.size = {0.9f, 0.12f, 0.9f};
  Visual coin;
  coin.shape = VisualShape::Cylinder;
  coin.color = {0.98f, 0.8f, 0.2f};
  coin.size = {0.4f, 0.06f, 0.4f};
  // The pad's top is 0.06 above its centre and the coin is 0.06 thick, so a centre at 0.09 rests
  // the coin exactly on the lid.
  coin.offset = {0.f, 0.09f, 0.f};
  pad.parts.push_back(coin);
  // Sizes above are fractions of a cell; with cells 2 wide the pad is 1.8 across.
  BuildVisualModel(pad, &root->GetTransform(), cell);
  // Its card stands behind the pad, so the pad stays free to drop on.
  const PriceCard card = BuildPriceCard(root, "Sell");
  // The pad ends 0.45 of a cell from the centre, so this leaves a gap of a tenth of a cell.
  card.canvas->GetTransform().SetLocalPosition({0.f, 0.f, 0.55f * cell});
  // The sell component receives the icon and amount to fill in; the title stays as built.
  sell->childElements.iconRenderer = card.icon;
  sell->childElements.priceTmp = card.amount;
  // The box covers the full cell, wider than the pad, and runs from 0.05 of a cell below the root
  // to 0.15 above it.
  auto* box = root->AddComponent<eng::BoxCollider>(eng::Vec3{cell, 0.2f * cell, cell});
  box->Center = {0.f, 0.05f * cell, 0.f};
  // The layer goes on the root because that is where the collider sits. Units use the move layer
  // instead.
  root->SetLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
  return root;
}

}  // namespace

// The keys are the names content uses, so renaming one breaks the levels that mention it. Both
// out-of-move controls share a role.
void RegisterSupplyTemplates(TemplateRegistry& registry) {
  registry.Register("UnitPlacementSlot", &BuildPlacementSlot);
  registry.Register("UnitPack", &BuildUnitPack);
  RegisterLevelActionTemplate<MergeLevelComplete>(registry, "MergeLevelComplete", LevelActionRole::Complete);
  RegisterLevelActionTemplate<MergeLevelFail>(registry, "MergeLevelFail", LevelActionRole::Fail);
  RegisterLevelActionTemplate<PlacementOutOfMoveControl>(registry, "PlacementOutOfMoveControl",
                                                         LevelActionRole::OutOfMove);
  RegisterLevelActionTemplate<ReuseOutOfMoveControl>(registry, "ReuseOutOfMoveControl",
                                                     LevelActionRole::OutOfMove);
  registry.Register("RandomFillAction", &BuildRandomFill);
  registry.Register("RefillButton", &BuildRefillButton);
  registry.Register("UnitSellArea", &BuildSellArea);
}

}  // namespace mk
