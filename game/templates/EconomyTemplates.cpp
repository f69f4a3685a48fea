#include "game/templates/EconomyTemplates.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/boot/GameContent.h"
#include "game/data/PrefabData.h"
#include "game/data/TemplateRegistry.h"
#include "game/economy/CanBuyControl.h"
#include "game/economy/DefaultCollectable.h"
#include "game/economy/DefaultCollectableUi.h"
#include "game/level/WorkActionPlayer.h"
#include "game/templates/PriceCard.h"
#include "game/templates/VisualModel.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

// Nobody taps collectables in this game: they go to their counter by themselves.
constexpr float kSpinSpeed = 150.f;
constexpr float kUiPieceSide = 96.f;
// The price tag, in canvas units, and world units per canvas unit.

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

  const PriceCard card = BuildPriceCard(root, "Refill");
  eng::Image* hit = Paint(Stretch("Hit", card.face), "", eng::Vec4{0.f});
  hit->RaycastTarget = true;  // the whole tag takes the press
  auto* button = card.face->GetGameObject().AddComponent<eng::Button>();
  button->TargetGraphic = hit;

  tag->childElements.canvas = &card.canvas->GetGameObject();
  tag->childElements.defaultState = &card.face->GetGameObject();
  tag->childElements.iconRenderer = card.icon;
  tag->childElements.priceTmp = card.amount;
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
