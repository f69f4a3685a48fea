// The frame alert's timer and the score keeper.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/data/BaseData.h"
#include "game/data/ScoreDataSo.h"
#include "game/ui/FrameAlert.h"
#include "game/ui/ScoreManager.h"

namespace mk {
namespace {

// Activating again while the alert shows must replace the time left, not add to it. The second
// call comes with about 0.5 s remaining and sets 2 s. The alert therefore still shows 1.9 s later
// and is gone at 2.05 s, whereas adding would have left 2.5 s.
TEST(FrameAlert, ANewAlertWhileShowingOnlySetsTheTimeLeft) {
  eng::Engine engine{eng::EngineOptions{.seed = 2}};
  eng::RectTransform* root = eng::CreateUiObject("Canvas");
  root->GetGameObject().AddComponent<eng::Canvas>();
  FrameAlert* alert = BuildFrameAlert(root);
  ASSERT_FALSE(alert->IsShowing());
  EXPECT_EQ(alert->frame->GetComponent<eng::Image>()->Color.a, 0.f);

  const float step = eng::Time::FixedDeltaTime();
  // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
  // number does not lose one.
  auto run = [&](float seconds) { engine.RunFrames(static_cast<int>(seconds / step + 0.5f), step); };
  alert->Activate(2.f);
  run(1.5f);
  ASSERT_TRUE(alert->IsShowing());
  EXPECT_NEAR(alert->TimeLeft(), 0.5f, step * 1.5f);
  EXPECT_GT(alert->frame->GetComponent<eng::Image>()->Color.a, 0.f);  // pulsing

  alert->Activate(2.f);
  run(1.9f);
  EXPECT_TRUE(alert->IsShowing());
  run(0.15f);
  EXPECT_FALSE(alert->IsShowing());
  // Ending the alert has to stop the pulse too, or the tween would go on changing the image's
  // colour.
  EXPECT_FALSE(eng::Tween::IsTweening(alert->frame->GetComponent<eng::Image>()));
}

TEST(ScoreManager, AddsToTheScoreAndLiftsTheHighScorePastIt) {
  eng::Engine engine{eng::EngineOptions{.seed = 2}};
  DataSO score{"Score", DataValueTypes::Int};
  // The best score starts at 10. A score of 6 leaves it alone, 6 + 7 = 13 lifts it to 13, and 13 -
  // 20 = -7 is held at 0.
  DataSO high{"HighScore", DataValueTypes::Int, {"10", "0"}};
  ScoreDataSo scores{"ScoreData"};
  scores.baseDataSoArray = {&score, &high};
  auto* manager = eng::CreateGameObject("Score")->AddComponent<ScoreManager>();
  manager->scoreDataSo = &scores;
  manager->AddScore(6);
  EXPECT_EQ(score.parameters.Value, "6");
  EXPECT_EQ(high.parameters.Value, "10");
  manager->AddScore(7);
  EXPECT_EQ(score.parameters.Value, "13");
  EXPECT_EQ(high.parameters.Value, "13");
  manager->AddScore(-20);  // a score never goes below 0, and the best stays
  EXPECT_EQ(score.parameters.Value, "0");
  EXPECT_EQ(high.parameters.Value, "13");
}

}  // namespace
}  // namespace mk
