// The wave screens in the farm look: a banner over the slots for the
// placement phase, a red alert, a green cleared banner and the countdown card.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/defense/WaveScreens.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

constexpr eng::Vec4 kAlertRed{0.86f, 0.27f, 0.2f, 1.f};
constexpr eng::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};

// A screen's holder (carrying the component) and its canvas, hidden.
template <class Screen>
Screen* Holder(const char* name, eng::RectTransform* parent, eng::RectTransform*& root) {
  eng::RectTransform* holder = Stretch(name, parent);
  auto* screen = holder->GetGameObject().AddComponent<Screen>();
  root = Stretch("Canvas", holder);
  screen->canvas = &root->GetGameObject();
  return screen;
}

// A banner card across the screen at `anchorY`, with a big line and a small one.
eng::RectTransform* Banner(eng::RectTransform* root, float anchorY, eng::Vec4 face, eng::Vec4 rim,
                           eng::Vec2 size) {
  eng::RectTransform* card = Placed("Banner", root, {0.5f, anchorY}, {0.5f, 0.5f}, {0.f, 0.f}, size);
  Pill(card, face, rim);
  return card;
}

}  // namespace

void BuildWaveScreens(eng::RectTransform* canvas) {
  if (!canvas) {
    eng::Log::Error("BuildWaveScreens: no canvas; build the game scene's canvas first");
    return;
  }
  eng::BuildScope scope;
  eng::RectTransform* root = nullptr;

  // The placement phase sits under the slots, so the board stays in view.
  auto* placement = Holder<WaveStartUI>("WaveStartUI", canvas, root);
  eng::RectTransform* card = Banner(root, 0.065f, kCream, kGreen, {760.f, 150.f});
  placement->placeText = Label(Stretch("Place", card), kInk, 64.f);
  placement->placeText->Value = "Place your towers";
  root->GetGameObject().SetActive(false);

  Holder<WaveComingAlertUI>("WaveComingAlertUI", canvas, root);
  card = Banner(root, 0.62f, kAlertRed, kCream, {820.f, 190.f});
  Label(Stretch("Alert", card), kWhite, 84.f)->Value = "Wave incoming!";

  auto* cleared = Holder<WaveClearedUI>("WaveClearedUI", canvas, root);
  card = Banner(root, 0.6f, kGreen, kCream, {760.f, 300.f});
  cleared->waveText =
      Label(Placed("Wave", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -30.f}, {700.f, 130.f}), kWhite, 110.f);
  cleared->waveText->Value = "WAVE 1";
  Label(Placed("Cleared", card, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, {700.f, 110.f}), kCream, 80.f)->Value =
      "Cleared!";

  auto* countdown = Holder<WaveComingUi>("WaveComingUi", canvas, root);
  card = Banner(root, 0.55f, kCream, kGreenDark, {700.f, 520.f});
  countdown->waveCount =
      Label(Placed("WaveCount", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -30.f}, {640.f, 120.f}), kInk, 96.f);
  countdown->timeCount = Label(
      Placed("TimeCount", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 200.f}), kGreenDark, 160.f);
  eng::RectTransform* skip =
      Placed("SkipButton", card, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {380.f, 120.f});
  countdown->BindSkip(TextButton(skip, kGreen, "Start now", 60.f));
}

}  // namespace mk
