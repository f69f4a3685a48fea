#include "game/templates/EconomyTemplates.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/boot/GameContent.h"
#include "game/data/PrefabData.h"
#include "game/economy/CanBuyControl.h"
#include "game/economy/DefaultCollectable.h"
#include "game/economy/DefaultCollectableUi.h"
#include "game/level/WorkActionPlayer.h"
#include "game/templates/TemplateRegistry.h"
#include "game/templates/VisualModel.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

// Nobody taps collectables in this game: they go to their counter by themselves.
constexpr float kSpinSpeed = 150.f;
constexpr float kUiPieceSide = 96.f;
// The price tag, in canvas units, and world units per canvas unit.
constexpr eng::Vec2 kTagSize{270.f, 270.f};
constexpr float kTagWorldScale = 0.01f;

// The tag holds its button's click for as long as it lives.
struct ClickLink : eng::Component {
  eng::Subscription click;
};

template <class T>
T Param(const eng::Json& params, const char* key, T fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  if constexpr (std::is_arithmetic_v<T>) {
    return it->is_number() ? it->template get<T>() : fallback;
  } else {
    return it->is_string() ? it->template get<T>() : fallback;
  }
}

eng::GameObject* BuildCollectable(const TemplateArgs&) {
  eng::BuildScope scope;  // wakes with its parts in place, so its own model goes to the stash
  eng::GameObject* root = eng::CreateGameObject("Collectable");
  eng::GameObject* icons = eng::CreateGameObject("IconParent", &root->GetTransform());
  eng::GameObject* stash = eng::CreateGameObject("Stash", &root->GetTransform());
  stash->SetActive(false);
  // The template's own look, a plain gold coin, kept aside for a kind without a model.
  Visual coin;
  coin.shape = VisualShape::Cylinder;
  coin.color = {0.96f, 0.77f, 0.26f};
  coin.size = {0.5f, 0.08f, 0.5f};
  BuildVisualModel(coin, &icons->GetTransform(), LevelCellSize());
  auto* piece = root->AddComponent<DefaultCollectable>();
  piece->iconParent = icons;
  piece->stashParent = stash;
  piece->autoCollect = true;
  piece->rotateSpeed = kSpinSpeed;
  piece->modelScale = LevelCellSize();
  return root;
}

eng::GameObject* BuildCollectableUi(const TemplateArgs&) {
  eng::BuildScope scope;
  eng::RectTransform* rect = eng::CreateUiObject("CollectableUi");
  rect->SetSizeDelta({kUiPieceSide, kUiPieceSide});
  eng::Image* image = Paint(rect, "", eng::Vec4{1.f});
  image->PreserveAspect = true;
  auto* piece = rect->GetGameObject().AddComponent<DefaultCollectableUi>();
  piece->icon = image;
  piece->myRectTransform = rect;
  return &rect->GetGameObject();
}

// A world canvas standing on the ground at the template's place, turned to the camera.
eng::RectTransform* TagCanvas(eng::GameObject* root) {
  eng::RectTransform* rect = eng::CreateUiObject("TagCanvas");
  rect->GetTransform().SetParent(&root->GetTransform(), false);
  rect->SetPivot({0.5f, 0.f});
  rect->SetSizeDelta(kTagSize);
  auto* canvas = rect->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  canvas->WorldScale = kTagWorldScale;
  canvas->FaceCamera = true;
  return rect;
}

eng::GameObject* BuildRefillPriceTag(const TemplateArgs& args) {
  const eng::Json& p = args.parameters;
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("RefillPriceTag");
  auto* player = root->AddComponent<WorkActionPlayer>();
  player->workActionPrefab.name = Param<std::string>(p, "action", "RandomFillAction");

  auto* tag = root->AddComponent<CanBuy>();
  const std::string item = Param<std::string>(p, "item", "Coin");
  GameContent* content = GameContent::Current();
  tag->buyPrice.prefabData = content ? content->Db().Find<PrefabData>(item) : nullptr;
  if (!tag->buyPrice.prefabData) eng::Log::Warning("RefillPriceTag: no item '" + item + "' to pay with");
  tag->buyPrice.value = Param(p, "price", 10);

  eng::RectTransform* canvas = TagCanvas(root);
  eng::RectTransform* face = Stretch("Tag", canvas);
  Pill(face, kCream, kGreen);
  eng::Image* hit = Paint(Stretch("Hit", face), "", eng::Vec4{0.f});
  hit->RaycastTarget = true;  // the whole tag takes the press
  auto* button = face->GetGameObject().AddComponent<eng::Button>();
  button->TargetGraphic = hit;
  eng::Text* title =
      Label(Placed("Title", face, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -24.f}, {250.f, 100.f}), kInk, 70.f);
  title->Value = "Refill";
  eng::RectTransform* priceRow = Placed("Price", face, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 34.f}, {230.f, 100.f});
  eng::Image* icon = Paint(Placed("Icon", priceRow, {0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {100.f, 100.f}),
                           "", eng::Vec4{1.f});
  icon->PreserveAspect = true;
  eng::Text* price =
      Label(Placed("Amount", priceRow, {1.f, 0.5f}, {1.f, 0.5f}, {-6.f, 0.f}, {130.f, 100.f}), kInk, 70.f);

  tag->childElements.canvas = &canvas->GetGameObject();
  tag->childElements.defaultState = &face->GetGameObject();
  tag->childElements.iconRenderer = icon;
  tag->childElements.priceTmp = price;
  const eng::Ref<WorkActionPlayer> refill(player);
  tag->buyEvent.push_back([refill] {
    if (refill) refill->PlayAction();
  });
  const eng::Ref<CanBuyControl> self(tag);
  tag->notEnoughEvent.push_back([self] {
    if (self) self->NotEnoughAnim();
  });
  root->AddComponent<ClickLink>()->click = button->OnClick.Subscribe([self] {
    if (self) self->Buy();
  });
  return root;
}

}  // namespace

void RegisterEconomyTemplates(TemplateRegistry& registry) {
  registry.Register("Collectable", &BuildCollectable);
  registry.Register("CollectableUi", &BuildCollectableUi);
  registry.Register("RefillPriceTag", &BuildRefillPriceTag);
}

}  // namespace mk
