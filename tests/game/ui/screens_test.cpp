// Opening and closing screens, the moveable head-up parts a screen keeps
// beside it, and the popup signal.
#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Rect.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/SafeAreaPanel.h"
#include "game/ui/UIEvents.h"
#include "game/ui/UiManager.h"

namespace mk::test {
namespace {

// A moveable screen with one part that jumps, so it opens and closes at once.
MoveableUi* Moveable(const std::string& name, UINames uiName, bool open) {
  // Gathers the set-up steps so that the fields below are filled in before the new screen starts
  // running.
  eng::BuildScope scope;
  MoveableUi* screen = MakeScreen<MoveableUi>(name, uiName, open);
  screen->otoStart = false;
  screen->canCloseOtherUi = false;
  eng::RectTransform* part = eng::CreateUiObject(name + "Part", nullptr);
  part->GetTransform().SetParent(&screen->canvas->GetTransform(), false);
  // The part is expected at local position zero once the screen is open, which the opening test
  // reads back through moveParent.
  screen->movePartSettingsList.push_back({false, part, {0.f, 300.f}, {0.f, 0.f}});
  // ControlMoveableUi works on this list, so the screen must be entered here to be opened or
  // closed by name. The UiManager has to exist already, which the fixture sees to.
  UiManager::Instance()->moveableUiList.emplace_back(screen);
  return screen;
}

bool Open(const UserInterface* s) { return s->canvas->ActiveSelf(); }

class ScreensTest : public ::testing::Test {
 protected:
  // The flag is static and outlasts a test, so a popup left open by an earlier one would otherwise
  // still count here.
  ScreensTest() { UIEvents::IsPopupActive = false; }
  eng::Engine engine{eng::EngineOptions{.seed = 5}};
  // Members are built in declaration order: the engine has to be alive before a game object can be
  // created, so this must stay below it.
  UiManager* manager = eng::CreateGameObject("UiManager")->AddComponent<UiManager>();
};

// Coin starts closed and Progress open, the reverse of what the opened screen lists, so both have
// to change for the first checks to hold.
TEST_F(ScreensTest, OpeningKeepsTheListedMoveablePartsAndRepeatsDoNothing) {
  MoveableUi* coin = Moveable("Coin", UINames::Coin, false);
  MoveableUi* progress = Moveable("Progress", UINames::LevelProgress, true);
  auto* complete = MakeScreen<CountingScreen>("Complete", UINames::LevelComplete);
  complete->openWithAnotherUi = {UINames::Coin};

  complete->CanvasControl(true);
  EXPECT_TRUE(Open(complete));
  EXPECT_EQ(complete->shows, 1);
  EXPECT_TRUE(Open(coin));
  EXPECT_FALSE(Open(progress));
  EXPECT_EQ(coin->movePartSettingsList[0].moveParent->GetTransform().LocalPosition(), eng::Vec3(0.f));

  // Already open: no Show, and the moveable parts are left as they are.
  progress->CanvasControl(true);
  // Progress is not in the list of Complete and was just opened by hand. If a repeated open
  // applied the list again, it would close Progress and fail the check below.
  complete->CanvasControl(true);
  EXPECT_EQ(complete->shows, 1);
  EXPECT_TRUE(Open(progress));

  // The second close finds the screen already closed, so hides stays at 1.
  complete->CanvasControl(false);
  complete->CanvasControl(false);
  EXPECT_EQ(complete->hides, 1);
  EXPECT_FALSE(Open(complete));
  EXPECT_TRUE(Open(coin));  // closing applies no list

  // A screen that may not close others opens beside whatever is out.
  auto* banner = MakeScreen<CountingScreen>("Combo", UINames::ComboUi);
  // With this off, opening leaves Coin and Progress as they are, although neither was named for
  // this screen.
  banner->canCloseOtherUi = false;
  banner->CanvasControl(true);
  EXPECT_EQ(banner->shows, 1);
  EXPECT_TRUE(Open(coin));
  EXPECT_TRUE(Open(progress));
}

// Each entry in the names is used up by one screen. With {Coin}, CoinA takes the entry and CoinB
// closes; with {Coin, Coin}, both find one and stay open.
TEST_F(ScreensTest, ControlMoveableUiOpensTheFirstScreenPerNameGivenAndClosesTheRest) {
  struct Case {
    const char* what;
    std::vector<UINames> names;
    std::vector<bool> open;  // coinA, coinB, progress
  };
  const Case cases[] = {
      {"empty list", {}, {false, false, false}},
      {"one name, two screens", {UINames::Coin}, {true, false, false}},
      {"the name twice", {UINames::Coin, UINames::Coin}, {true, true, false}},
      {"order of the list does not matter", {UINames::LevelProgress, UINames::Coin}, {true, false, true}},
      {"names without a screen", {UINames::Wave, UINames::Settings}, {false, false, false}},
  };
  for (const Case& c : cases) {
    // Screens of the previous case would otherwise stand first in the list and take the names
    // meant for the new ones.
    manager->moveableUiList.clear();
    // The coins start open and Progress closed, so the table covers opening, closing and staying
    // as they were.
    const std::vector<MoveableUi*> screens = {Moveable("CoinA", UINames::Coin, true),
                                              Moveable("CoinB", UINames::Coin, true),
                                              Moveable("Progress", UINames::LevelProgress, false)};
    manager->ControlMoveableUi(c.names);
    for (std::size_t i = 0; i < screens.size(); ++i)
      EXPECT_EQ(Open(screens[i]), c.open[i]) << c.what << " #" << i;
  }

  // A screen destroyed while listed is passed over.
  manager->moveableUiList.clear();
  MoveableUi* gone = Moveable("Gone", UINames::Coin, false);
  MoveableUi* kept = Moveable("Kept", UINames::Coin, false);
  // Only the object goes; its entry stays in the list ahead of Kept. If that entry used up the
  // single Coin name, Kept would remain closed.
  eng::DestroyImmediate(&gone->GetGameObject());
  manager->ControlMoveableUi({UINames::Coin});
  EXPECT_TRUE(Open(kept));
}

// The signal is not symmetrical: true is sent at every opening, even with a popup already out,
// while false waits until no popup is left.
TEST_F(ScreensTest, PopupSignalRisesWithEachPopupAndFallsWithTheLastOne) {
  std::vector<bool> raised;
  // The callback writes to raised by reference, so raised is declared first and outlives the
  // subscription.
  eng::Subscription sub = UIEvents::PopupActive.Subscribe([&](bool on) { raised.push_back(on); });
  auto* complete = MakeScreen<PopupScreen>("Complete", UINames::LevelComplete);
  auto* settings = MakeScreen<PopupScreen>("Settings", UINames::Settings);

  complete->CanvasControl(true);
  settings->CanvasControl(true);
  EXPECT_EQ(raised, (std::vector<bool>{true, true}));
  EXPECT_EQ(manager->OpenPopupCount(), 2);

  // Closing settings over the complete screen must not resume play.
  settings->CanvasControl(false);
  // Complete is still open, so the count goes from 2 to 1 and nothing new is sent.
  EXPECT_EQ(raised, (std::vector<bool>{true, true}));
  EXPECT_TRUE(UIEvents::IsPopupActive);
  complete->CanvasControl(false);
  EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(UIEvents::IsPopupActive);

  // A popup destroyed while open holds the pause no longer.
  complete->CanvasControl(true);
  settings->CanvasControl(true);
  // Complete never gets a closing call here. The count must still lose it, or closing Settings
  // would leave one popup counted and the flag raised.
  eng::DestroyImmediate(&complete->GetGameObject());
  settings->CanvasControl(false);
  EXPECT_FALSE(UIEvents::IsPopupActive);
  EXPECT_EQ(manager->OpenPopupCount(), 0);
}

// Settings is never opened here, so the lookup must also reach closed screens. A name without a
// screen gives null.
TEST_F(ScreensTest, FindScreenAnswersTheSceneScreenOfANameOpenOrNot) {
  auto* settings = MakeScreen<CountingScreen>("Settings", UINames::Settings);
  EXPECT_EQ(manager->FindScreen(UINames::Settings), settings);
  EXPECT_EQ(manager->FindScreen(UINames::Wave), nullptr);
}

// Anchors are fractions of the screen, with y measured from the bottom. In the second case the top
// edge is (30 + 870) / 960 = 0.9375, while the 30 below is ignored and min y stays 0. In the
// third, the sides are 54 / 540 = 0.1 and (54 + 432) / 540 = 0.9.
TEST(SafeAreaPanel, FollowsTheSafeAreaOnTheSidesAndTopButKeepsTheScreenBottom) {
  struct Case {
    eng::Rect safe;
    eng::Vec2 min, max;
  };
  const Case cases[] = {
      {{0, 0, 540, 960}, {0.f, 0.f}, {1.f, 1.f}},
      {{0, 30, 540, 870}, {0.f, 0.f}, {1.f, 0.9375f}},  // notch on top, home bar below
      {{54, 0, 432, 960}, {0.1f, 0.f}, {0.9f, 1.f}},    // landscape-style side insets
  };
  for (const Case& c : cases) {
    eng::Engine engine;
    // Size and safe area are set before the panel is added, so that it finds them when it first
    // fits itself.
    eng::Screen::SetSize(540, 960);
    eng::Screen::SetSafeArea(c.safe);
    auto* panel = eng::CreateUiObject("SafeArea")->GetGameObject().AddComponent<SafeAreaPanel>();
    const eng::RectTransform& rect = *panel->GetComponent<eng::RectTransform>();
    EXPECT_NEAR(rect.AnchorMin().x, c.min.x, 1e-5f);
    EXPECT_EQ(rect.AnchorMin().y, 0.f);
    EXPECT_NEAR(rect.AnchorMax().x, c.max.x, 1e-5f);
    EXPECT_NEAR(rect.AnchorMax().y, c.max.y, 1e-5f);
  }
  // The screen values are static and do not go away with the engine of each case, so they are put
  // back for later tests.
  eng::Screen::Reset();
}

}  // namespace
}  // namespace mk::test
