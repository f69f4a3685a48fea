// Losing a level from the player's side: the fail screen opens over a paused
// board, and its button plays the level again from its design.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelManager.h"
#include "game/ui/LevelFailUi.h"
#include "game/ui/UIEvents.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

TEST(LevelFailFlow, TheFailScreenPausesPlayAndItsButtonPlaysTheLevelAgain) {
  GameHarness game;
  game.Start();
  ASSERT_NE(LevelFailUi::Instance(), nullptr);
  EXPECT_FALSE(LevelFailUi::Instance()->IsOpen());

  LevelManager::Instance()->LevelFail();  // what the out-of-move check does
  game.Frames(2);
  LevelFailUi* screen = LevelFailUi::Instance();
  ASSERT_TRUE(screen->IsOpen());
  EXPECT_TRUE(UIEvents::IsPopupActive);

  auto* retry = screen->canvas->GetComponentInChildren<eng::Button>();
  ASSERT_NE(retry, nullptr);
  game.ClearLog();
  game.Session().Tap(GameSession::CentreOf(*retry->GetGameObject().GetComponent<eng::RectTransform>()));
  game.Frames(2);
  // The lost board was cleared, so the level starts over from its design.
  EXPECT_TRUE(game.Logged("Using Fresh Data!"));
  EXPECT_FALSE(UIEvents::IsPopupActive);
  ASSERT_NE(LevelFailUi::Instance(), nullptr);
  EXPECT_FALSE(LevelFailUi::Instance()->IsOpen());
}

}  // namespace
}  // namespace mk
