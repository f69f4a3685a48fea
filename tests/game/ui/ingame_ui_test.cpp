// The game scene's head-up frame, in the real game started headless.
#include <gtest/gtest.h>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/LevelDataSO.h"
#include "game/ui/IngameUi.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/UiManager.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at X
// 10 and another starting at X 10 are apart.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.X < b.XMax() && b.X < a.XMax() && a.Y < b.YMax() && b.Y < a.YMax();
}

eng::RectTransform* Named(const char* name) {
  eng::GameObject* go = eng::World::Current().Find(name);
  return go ? go->GetComponent<eng::RectTransform>() : nullptr;
}

TEST(IngameUi, ShowsTheLevelNumberAndTheCoinsAndFollowsTheirChanges) {
  GameHarness game;
  game.Start();
  auto* hud = eng::World::Current().FindObjectOfType<IngameUi>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->levelText && hud->coinText && hud->settingsButton && hud->canvasGroup);
  EXPECT_EQ(hud->levelText->Value, "Level 1");
  EXPECT_EQ(hud->coinText->Value, "100");

  BaseData* coin = game.Content().Db().Find<BaseData>("Coin");
  // SetUpdate adds to the stored value instead of replacing it: 100 + 25 shows as 125, and the
  // next call's -75 is held at 0. The label is read without running a frame, so it has to follow
  // the change at once.
  coin->SetUpdate("25");
  EXPECT_EQ(hud->coinText->Value, "125");
  coin->SetUpdate("-200");  // Int values clamp at 0
  EXPECT_EQ(hud->coinText->Value, "0");
  game.Content().LevelData()->GetObjectData(DataTypes::LevelName)->SetUpdate("1");
  EXPECT_EQ(hud->levelText->Value, "Level 2");
  // The coin icon's punch is caught midway at 0.1 s; 0.3 s after the changes it must be back at
  // exactly scale one, or repeated coin changes could leave the icon resized.
  game.Seconds(0.1f);
  EXPECT_NE(eng::World::Current().Find("CoinIcon")->GetTransform().LocalScale(), eng::Vec3(1.f));  // punched
  game.Seconds(0.2f);
  EXPECT_EQ(eng::World::Current().Find("CoinIcon")->GetTransform().LocalScale(), eng::Vec3(1.f));
}

TEST(IngameUi, CoinBarIsAMoveableScreenThatSlidesInAndOutOfTheTopBar) {
  GameHarness game;
  game.Start();
  // The coin bar and the level progress are the frame's moveable screens.
  ASSERT_EQ(UiManager::Instance()->moveableUiList.size(), 2u);
  MoveableUi* coinUi = nullptr;
  // Screens are looked up by uIName, so the test does not depend on the order in which they are
  // listed.
  for (const eng::Ref<MoveableUi>& screen : UiManager::Instance()->moveableUiList)
    if (screen && screen->uIName == UINames::Coin) coinUi = screen.Get();
  ASSERT_NE(coinUi, nullptr);
  eng::RectTransform* bar = coinUi->movePartSettingsList.front().moveParent.Get();
  game.Seconds(1.6f);  // 300 units down: 1.5 s
  EXPECT_EQ(bar->GetTransform().LocalPosition(), eng::Vec3(0.f));

  // Laid out on the reference canvas (540 x 960 is half of it): the top bar's
  // pieces sit apart near the top edge, clear of the bottom area.
  const eng::Rect screen = Named("IngameUi")->GetCanvas()->RootRect();
  EXPECT_NEAR(screen.Width, 1080.f, 1e-3f);
  const eng::Rect level = Named("LevelPill")->CanvasRect();
  const eng::Rect coins = Named("CoinBar")->CanvasRect();
  const eng::Rect gear = Named("SettingsButton")->CanvasRect();
  const eng::Rect bottom = Named("BottomArea")->CanvasRect();
  for (const eng::Rect& r : {level, coins, gear}) {
    EXPECT_GE(r.X, screen.X);
    EXPECT_LE(r.XMax(), screen.XMax());
    // Y grows upwards, so r.Y is a piece's lower edge: each whole piece has to lie within the top
    // 250 canvas units.
    EXPECT_GT(r.Y, screen.YMax() - 250.f);
    EXPECT_LE(r.YMax(), screen.YMax());
    EXPECT_FALSE(Overlap(r, bottom));
  }
  EXPECT_FALSE(Overlap(level, coins));
  EXPECT_FALSE(Overlap(coins, gear));
  EXPECT_EQ(Named("BottomArea")->GetTransform().ChildCount(), 0);

  // An empty list asks for no moveable screen, so the coin bar slides out. Its canvas is switched
  // off once that slide ends, hence the wait; naming Coin again must switch it back on
  // immediately, before any frame runs.
  UiManager::Instance()->ControlMoveableUi({});
  game.Seconds(1.6f);
  EXPECT_FALSE(coinUi->canvas->ActiveSelf());
  UiManager::Instance()->ControlMoveableUi({UINames::Coin});
  EXPECT_TRUE(coinUi->canvas->ActiveSelf());
}

}  // namespace
}  // namespace mk
