/*
 * Builds the goal intro's object tree and wires its parts into a GoalTargetUi. The screen
 * component sits on an outer holder, while the dim and the card hang under an inner canvas object
 * that starts switched off. No goal tiles are made here: the screen gets two makers, both backed
 * by MakeTile, and calls them whenever it needs a row.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/GoalTargetUi.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

constexpr eng::Vec2 kCard{960.f, 500.f};
constexpr eng::Vec2 kTile{200.f, 270.f};
constexpr float kIconSide = 150.f;

// A tile of the intro: the icon on top, the text under it. `clock` draws the time row's own icon.
GoalTarget* MakeTile(eng::RectTransform* parent, bool clock) {
  eng::RectTransform* tile = eng::CreateUiObject(clock ? "TimeTarget" : "GoalTarget", parent);
  tile->SetSizeDelta(kTile);
  // The icon takes the tile's height from 260 down to 110 (270 - 10 - 150), and the text box below
  // ends at 96 (6 + 90), so 14 units stay clear between them.
  eng::RectTransform* iconRect =
      Placed("Icon", tile, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -10.f}, {kIconSide, kIconSide});
  auto* row = tile->GetGameObject().AddComponent<GoalTarget>();
  if (clock) {
    Clock(iconRect);
  } else {
    Paint(Placed("Glow", iconRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                 {kIconSide * 1.3f, kIconSide * 1.3f}),
          "Glow", kGold);
    // A clock tile leaves this reference unset, so SetData has no picture to replace there.
    row->uiElements.icon = ItemPicture(Stretch("Picture", iconRect), nullptr);
  }
  eng::RectTransform* value =
      Placed("Value", tile, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 6.f}, {kTile.x + 40.f, 90.f});
  row->uiElements.valueTmp = Label(value, kInk, 72.f);
  return row;
}

}  // namespace

GoalTargetUi* BuildGoalTargetUi(eng::RectTransform* canvas, MoveableUi* progressUi) {
  if (!canvas) {
    eng::Log::Error("BuildGoalTargetUi: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  // Lasts until the return, so GoalTargetUi::Awake finds the background and panel already wired
  // when it sets their hidden state.
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("GoalTargetUi", canvas);
  auto* screen = holder->GetGameObject().AddComponent<GoalTargetUi>();
  screen->uIName = UINames::TargetUi;
  screen->openWithAnotherUi = {UINames::Coin};
  screen->uiElements.progressUi = progressUi;

  eng::RectTransform* root = Stretch("TargetCanvas", holder);
  screen->canvas = &root->GetGameObject();
  // A dim that lets presses through: play may begin while the card is still out.
  screen->uiElements.background = Paint(Stretch("Background", root), "", kDim);

  eng::RectTransform* panel = Placed("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kCard);
  screen->uiElements.panel = panel;
  Pill(panel, kCream, kGreenDark);
  eng::RectTransform* ribbon = Placed("Ribbon", panel, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 130.f});
  Pill(ribbon, kGreen, kGreenDark);
  Label(Stretch("Title", ribbon), kCream, 84.f)->Value = "Goals";

  eng::RectTransform* tiles =
      Placed("Targets", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -30.f}, {900.f, kTile.y});
  auto* row = tiles->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
  // Four tiles take 4 x 200 + 3 x 28 = 884 of the 900 units; a fifth would need 1112.
  row->Spacing = 28.f;
  row->ChildAlignment = eng::TextAnchor::MiddleCenter;
  row->ChildForceExpandWidth = false;
  row->ChildForceExpandHeight = false;
  screen->uiElements.targetParent = tiles;
  // The makers capture nothing, so they stay valid after this function returns.
  screen->uiElements.targetPrefab = [](eng::RectTransform* parent) { return MakeTile(parent, false); };
  screen->uiElements.timeTargetPrefab = [](eng::RectTransform* parent) { return MakeTile(parent, true); };

  // Switches off the drawn parts alone; the screen component is on the holder above and isn't
  // switched off with them.
  root->GetGameObject().SetActive(false);
  return screen;
}

}  // namespace mk
