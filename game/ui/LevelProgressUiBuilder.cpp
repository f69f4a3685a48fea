/*
 * Builds the progress card inside the head-up frame's safe area: one wide display, a row of
 * smaller ones and a countdown tab below. Displays join the list with the single one first and the
 * row tiles after it, which is the order LevelProgressUi indexes them by. Two components share the
 * holder: LevelProgressUi decides what the bars show, and MoveableUi slides the card. The timer
 * tab is handed to LevelTimer if one exists when the card is built.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "game/boot/GameContent.h"
#include "game/economy/LevelTimer.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"
#include "game/ui/DataMovePosition.h"
#include "game/ui/IngameUi.h"
#include "game/ui/LevelProgressUi.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiManager.h"

namespace mk {
namespace {

using namespace uibuild;

// Under the top bar (24 + 170 units from the safe area's top); it slides down from
// above the screen, timer tab and all (480 units: 2.4 s).
constexpr eng::Vec2 kCard{1016.f, 150.f};
// The top bar ends at 24 + 170 = 194 units, so a card edge at 204 leaves a gap of 10. The other 75
// is half the card's height, because the position is that of its centre.
constexpr eng::Vec2 kSlot{0.f, -204.f - 75.f};  // its centre
// Measured from the shown place. The centre moves from 279 below the safe area's top to 201 above
// it, so the card's lower edge is 126 above and the timer tab, hanging 86 lower, still clears the
// top by 40.
constexpr eng::Vec2 kHidden{0.f, 480.f};
constexpr float kRowWidth = 980.f;
constexpr float kTileGap = 20.f;

// Makes one goal display in either of two layouts. With barBelow the count stands over a thin bar
// and textWidth is not used; otherwise bar and count share a line, and textWidth reserves the
// count's place at the right end.
MissionProgressWriter* MakeDisplay(eng::RectTransform* r, float iconSide, float textWidth, float fontSize,
                                   bool barBelow) {
  auto* writer = r->GetGameObject().AddComponent<MissionProgressWriter>();
  eng::RectTransform* icon = Placed("Icon", r, {0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {iconSide, iconSide});
  writer->uiElements.icon = ItemPicture(icon, nullptr);
  writer->dataMovePosition = icon->GetGameObject().AddComponent<DataMovePosition>();

  // Where the content right of the icon begins: 10 of inset, the icon, then a gap of 14. An icon
  // of 110 gives 134, and one of 92 gives 116.
  const float left = 10.f + iconSide + 14.f;
  eng::RectTransform* bar = eng::CreateUiObject("Bar", r);
  eng::RectTransform* text = eng::CreateUiObject("Count", r);
  if (barBelow) {
    // Count over the bar, both right of the icon.
    bar->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    bar->SetPivot({0.f, 0.f});
    // The anchors span the parent's width, so the size delta is added to that width and a negative
    // value shortens the bar. It starts at left and stops 12 units before the right edge.
    bar->SetSizeDelta({-(left + 12.f), 30.f});
    bar->SetAnchoredPosition({left, 14.f});
    text->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    text->SetPivot({0.f, 0.5f});
    // In a tile 120 high the text is 120 - 44 = 76 high, and raising its centre by 22 makes it
    // cover 44 to 120. The bar covers 14 to 44, so the two meet without overlapping.
    text->SetSizeDelta({-(left + 12.f), -44.f});
    text->SetAnchoredPosition({left, 22.f});
  } else {
    // Icon, a long bar, the count at the right end.
    bar->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    bar->SetPivot({0.f, 0.5f});
    // For the single display the bar loses 134 + 230 + 24 = 388 of 980 units and runs from 134 to
    // 726. The count starts at 738, which leaves 12 units between them.
    bar->SetSizeDelta({-(left + textWidth + 24.f), 46.f});
    bar->SetAnchoredPosition({left, 0.f});
    text->SetAnchors({1.f, 0.f}, {1.f, 1.f});
    text->SetPivot({1.f, 0.5f});
    text->SetSizeDelta({textWidth, 0.f});
    text->SetAnchoredPosition({-12.f, 0.f});
  }
  writer->uiElements.progressBar = FillBar(bar);
  eng::RectTransform* flash = Stretch("Shine", bar);
  auto* shine = flash->GetGameObject().AddComponent<UiShine>();
  // The glow lies over the bar, so it is painted with zero alpha to keep the fill visible until a
  // shine plays.
  eng::Image* glow = Paint(flash, "RoundedPanel", {1.f, 1.f, 0.9f, 0.f});
  glow->Type = eng::ImageType::Sliced;
  glow->PixelsPerUnit = 1.2f;
  shine->flash = glow;
  writer->uiElements.uiShinies.emplace_back(shine);
  eng::Text* count = Label(text, kInk, fontSize);
  count->Value = "0/0";
  writer->uiElements.progressTmp = count;
  return writer;
}

void BuildTimerTab(eng::RectTransform* card) {
  // The tab's top is pinned 14 units above the card's lower edge, so it overlaps the card by 14
  // and hangs 86 below. As a child of the card it slides along with it.
  eng::RectTransform* tab = Placed("Timer", card, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, 14.f}, {300.f, 100.f});
  Pill(tab);
  Clock(Placed("Clock", tab, {0.f, 0.5f}, {0.f, 0.5f}, {16.f, 0.f}, {74.f, 74.f}));
  eng::RectTransform* text = Stretch("TimeText", tab);
  // With a centred pivot, the text covers 100 to 290 of the 300 wide tab, clear of the clock that
  // ends at 16 + 74 = 90.
  text->SetSizeDelta({-110.f, 0.f});
  text->SetAnchoredPosition({45.f, 0.f});
  eng::Text* time = Label(text, kInk, 64.f);
  time->Value = "00:00";
  // Hidden before the early return, so the tab also stays hidden when there is no LevelTimer.
  tab->GetGameObject().SetActive(false);  // timed levels show it
  if (!LevelTimer::HasInstance()) return;
  LevelTimer* timer = LevelTimer::Instance();
  timer->timerText = time;
  timer->timerParent = &tab->GetGameObject();
  timer->textColors[0] = kInk;
}

}  // namespace

// Gives 0 when no content or level list is loaded, and skips null levels. BuildLevelProgressUi
// raises such a count to one slot.
int MostLevelGoals() {
  GameContent* content = GameContent::Current();
  const LevelCollectorSO* levels = content ? content->Levels() : nullptr;
  std::size_t most = 0;
  if (levels)
    for (const LevelSO* level : levels->levels)
      if (level) most = std::max(most, level->levelCompleteMission.size());
  return static_cast<int>(most);
}

LevelProgressUi* BuildLevelProgressUi(IngameUi* hud, int goalSlots) {
  eng::RectTransform* topBar = hud ? hud->topBar.Get() : nullptr;
  // The safe area is not stored on the hud; it is found as the parent of the top bar.
  eng::RectTransform* safeArea =
      topBar ? topBar->GetTransform().Parent()->GetGameObject().GetComponent<eng::RectTransform>() : nullptr;
  if (!safeArea) {
    eng::Log::Error("BuildLevelProgressUi: no head-up frame; build it with BuildIngameUi first");
    return nullptr;
  }
  // The tile width below divides by this count, so it must not be zero.
  goalSlots = std::max(goalSlots, 1);
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("LevelProgressUi", safeArea);
  holder->GetTransform().SetAsFirstSibling();  // the top bar draws over the card as it slides in
  auto* progress = holder->GetGameObject().AddComponent<LevelProgressUi>();
  auto* screen = holder->GetGameObject().AddComponent<MoveableUi>();
  screen->uIName = UINames::LevelProgress;
  screen->otoStart = false;         // the goal intro opens it
  screen->canCloseOtherUi = false;  // a head-up part never closes its neighbours

  eng::RectTransform* root = Stretch("ProgressCanvas", holder);
  screen->canvas = &root->GetGameObject();
  // The slot carries the resting place and the landscape layout, while the card inside it does the
  // sliding, so layout and animation move different rectangles.
  eng::RectTransform* slot = Placed("ProgressSlot", root, {0.5f, 1.f}, {0.5f, 0.5f}, kSlot, kCard);
  // A landscape window is short: the bar leaves the board's far rows for the left side, under the level.
  // The pivot stays in the middle: the sliding card's local positions are taken from it.
  constexpr float kLandscapeScale = 0.68f;
  // The place is given for the centre, so half the scaled size is added to the corner at (40,
  // -200): 1016 * 0.34 = 345.44 and 150 * 0.34 = 51 put the centre at (385.44, -251).
  slot->GetGameObject().AddComponent<ScreenLayout>()->landscape =
      ScreenLayout::Place{{0.f, 1.f},
                          {0.5f, 0.5f},
                          eng::Vec2{40.f, -200.f} + eng::Vec2{kCard.x, -kCard.y} * (0.5f * kLandscapeScale),
                          kLandscapeScale};
  eng::RectTransform* card = Stretch("Progress", slot);
  Pill(card);
  progress->uiElements.progress = card;
  screen->movePartSettingsList.push_back({true, card, kHidden, {0.f, 0.f}});

  eng::RectTransform* single =
      Placed("Single", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kRowWidth, 130.f});
  // This has to be the first entry, because LevelProgressUi shows a lone goal on entry 0.
  progress->uiElements.progressBar.emplace_back(MakeDisplay(single, 110.f, 230.f, 68.f, false));

  eng::RectTransform* more =
      Placed("MoreMissions", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kRowWidth, 130.f});
  auto* row = more->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
  row->Spacing = kTileGap;
  row->ChildAlignment = eng::TextAnchor::MiddleCenter;
  row->ChildForceExpandWidth = false;
  row->ChildForceExpandHeight = false;
  progress->uiElements.moreMissionParent = &more->GetGameObject();
  // The tiles share what the gaps leave, up to 320 each. Two slots would get 480 and are held to
  // 320; four get (980 - 60) / 4 = 230.
  const float tileWidth = std::min(
      320.f, (kRowWidth - kTileGap * static_cast<float>(goalSlots - 1)) / static_cast<float>(goalSlots));
  for (int i = 0; i < goalSlots; ++i) {
    eng::RectTransform* tile = eng::CreateUiObject("Goal", more);
    tile->SetSizeDelta({tileWidth, 120.f});
    progress->uiElements.progressBar.emplace_back(MakeDisplay(tile, 92.f, 0.f, 54.f, true));
  }
  BuildTimerTab(card);

  root->GetGameObject().SetActive(false);
  UiManager::Instance()->moveableUiList.emplace_back(screen);
  return progress;
}

}  // namespace mk
