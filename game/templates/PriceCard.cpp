/*
 * Builds a small world-space canvas under the given root and lays a title, an icon and an amount
 * on it. The title is written once here, while the icon and amount go back as pointers for the
 * caller to fill later. The parts are parented to the root, so they move with it.
 */
#include "game/templates/PriceCard.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

constexpr eng::Vec2 kCardSize{270.f, 270.f};
// A 270-unit card is therefore 2.7 world units wide.
constexpr float kCardWorldScale = 0.01f;  // world units per canvas unit

}  // namespace

PriceCard BuildPriceCard(eng::GameObject* root, const char* title) {
  using namespace uibuild;
  PriceCard card;
  card.canvas = eng::CreateUiObject("TagCanvas");
  card.canvas->GetTransform().SetParent(&root->GetTransform(), false);
  // With the pivot at the bottom centre, the card rises from its position instead of straddling
  // it.
  card.canvas->SetPivot({0.5f, 0.f});
  card.canvas->SetSizeDelta(kCardSize);
  auto* canvas = card.canvas->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  canvas->WorldScale = kCardWorldScale;
  canvas->FaceCamera = true;

  card.face = Stretch("Tag", card.canvas);
  Pill(card.face, kCream, kGreen);
  Label(Placed("Title", card.face, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -24.f}, {250.f, 100.f}), kInk, 70.f)
      ->Value = title;
  eng::RectTransform* row = Placed("Price", card.face, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 34.f}, {230.f, 100.f});
  card.icon =
      Paint(Placed("Icon", row, {0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {100.f, 100.f}), "", eng::Vec4{1.f});
  card.icon->PreserveAspect = true;
  card.amount =
      Label(Placed("Amount", row, {1.f, 0.5f}, {1.f, 0.5f}, {-6.f, 0.f}, {130.f, 100.f}), kInk, 70.f);
  return card;
}

}  // namespace mk
