/*
 * Builds the pieces that show rewards and the tag that sells a refill. Each builder creates its
 * object, adds the component that runs it and fills in that component's references inside a
 * BuildScope, so waking waits until the wiring is done. The price tag joins two parts: buying runs
 * a callback, which tells the WorkActionPlayer on the same root to play its action.
 */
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
#include "game/templates/BuyTag.h"
#include "game/templates/VisualModel.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

// Nobody taps collectables in this game: they go to their counter by themselves.
constexpr float kSpinSpeed = 150.f;
constexpr float kUiPieceSide = 96.f;
// The price tag, in canvas units, and world units per canvas unit.

template <class T>
T Param(const eng::Json& params, const char* key, T fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  // Decided at compile time, so each T compiles one branch: arithmetic types want a JSON number,
  // others a JSON string. bool counts as arithmetic, so a JSON true would give the fallback.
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
  // Inactive, so whatever is moved under it disappears from view without being destroyed.
  stash->SetActive(false);
  // The template's own look, a plain gold coin, kept aside for a kind without a model.
  Visual coin;
  coin.shape = VisualShape::Cylinder;
  coin.color = {0.96f, 0.77f, 0.26f};
  coin.size = {0.5f, 0.08f, 0.5f};
  // Built under the icon parent, not the stash, because the piece moves its own model over when it
  // wakes.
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
  // White tint, so an icon shown here keeps its own colours.
  eng::Image* image = Paint(rect, "", eng::Vec4{1.f});
  image->PreserveAspect = true;
  auto* piece = rect->GetGameObject().AddComponent<DefaultCollectableUi>();
  piece->icon = image;
  piece->myRectTransform = rect;
  return &rect->GetGameObject();
}

eng::GameObject* BuildRefillPriceTag(const TemplateArgs& args) {
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("RefillPriceTag");
  auto* player = root->AddComponent<WorkActionPlayer>();
  player->workActionPrefab.name = Param<std::string>(args.parameters, "action", "RandomFillAction");
  CanBuyControl* tag = BuildBuyTag(root, "Refill", args.parameters, 10);
  // The callback may outlive the player, so it holds a Ref and tests it before use; a captured raw
  // pointer could be left dangling.
  const eng::Ref<WorkActionPlayer> refill(player);
  tag->buyEvent.push_back([refill] {
    if (refill) refill->PlayAction();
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
