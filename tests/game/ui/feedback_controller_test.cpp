/*
 * Checks the path from a feedback name to a played preset. The controller gathers the children
 * that carry a feedback, keyed by name, and plays the matching one on request; the fixture records
 * what was played and what was logged. One test covers the complete set of names as built for the
 * game, another a controller assembled by hand with a duplicate, a plain child and a missing name,
 * and the last a component that goes through the shared controller.
 */
#include "game/ui/FeedbackController.h"

#include <set>
#include <string>

#include "FeedbackFixture.h"
#include "engine/core/Transform.h"
#include "game/ui/Feedback.h"
#include "game/ui/FeedbackPresets.h"
#include "game/ui/PlayFeedBack.h"

namespace mk::test {
namespace {

using N = FeedbackNames;

class FeedbackControllerTest : public FeedbackTest {
 protected:
  // The object name is separate from the feedback name, so two children can share a feedback and
  // still be told apart in the log.
  eng::GameObject* Child(eng::GameObject* parent, const std::string& name, N fName) {
    eng::GameObject* child = eng::CreateGameObject(name, &parent->GetTransform());
    child->AddComponent<Feedback>()->fName = fName;
    return child;
  }
};

TEST_F(FeedbackControllerTest, EveryNameHasItsTextAndASoundingPresetPlayedByTheBuiltController) {
  eng::GameObject* controller = BuildFeedbackController();
  std::set<std::string> texts;
  // Names are numbered from 1 without gaps, so the loop covers them all. 0 and count + 1 lie just
  // outside and must give "?" instead of reading beyond the table.
  for (int v = 1; v <= kFeedbackNameCount; ++v) {
    const std::string text(FeedbackName(static_cast<N>(v)));
    texts.insert(text);
    const eng::FeedbackPreset* preset = library.Find(text);
    ASSERT_NE(preset, nullptr) << text;
    EXPECT_TRUE(preset->Clip && !preset->Clip->Empty()) << text;
    Record(static_cast<N>(v));
  }
  // The set drops repeats, so its size equals the count only if no two names share a text.
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(kFeedbackNameCount));
  EXPECT_EQ(FeedbackName(N::BombExplodeTimer), "BombExplodeTimer");
  EXPECT_EQ(FeedbackName(static_cast<N>(0)), "?");
  EXPECT_EQ(FeedbackName(static_cast<N>(kFeedbackNameCount + 1)), "?");
  EXPECT_EQ(controller->GetTransform().ChildCount(), kFeedbackNameCount);
  EXPECT_TRUE(library.Find("BombExplode")->Visual.Shake.has_value());

  // Played before the controller's first frame: it gathers its children early.
  FeedbackController::Instance()->Play(N::CubeBreak);
  Frames(1);
  for (int v = 1; v <= kFeedbackNameCount; ++v) FeedbackController::Instance()->Play(static_cast<N>(v));
  EXPECT_EQ(Count(N::CubeBreak), 2);
  EXPECT_EQ(played.size(), static_cast<std::size_t>(kFeedbackNameCount + 1));
  for (const eng::LogLine& line : log.Lines()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
}

TEST_F(FeedbackControllerTest, KeepsTheFirstOfADuplicateNameAndSkipsMissingOnes) {
  eng::GameObject* root = BuildFeedbackController();
  eng::DestroyImmediate(root);  // presets stay in the library; build a controller by hand
  eng::GameObject* controller = eng::CreateGameObject("Feedbacks");
  // The order of creation matters: the first child with a name keeps it and the second is logged
  // and ignored.
  Child(controller, "MergeA", N::MergeFeedbacks);
  Child(controller, "MergeB", N::MergeFeedbacks);
  eng::CreateGameObject("Decor", &controller->GetTransform());  // no Feedback: passed over
  eng::GameObject* pick = Child(controller, "Pick", N::PickFeedbacks);
  controller->AddComponent<FeedbackController>();
  Record(N::MergeFeedbacks);
  // LevelComplete is recorded although no child plays it, so a sound started straight from the
  // library would be counted and fail the test.
  Record(N::LevelComplete);
  Record(N::PickFeedbacks);
  Frames(1);

  EXPECT_TRUE(
      log.Contains("FeedbackController: 'MergeFeedbacks' is already played by 'MergeA'; ignoring 'MergeB'"));
  FeedbackController::Instance()->Play(N::MergeFeedbacks);
  EXPECT_EQ(Count(N::MergeFeedbacks), 1);

  FeedbackController::Instance()->Play(N::LevelComplete);  // in the library, but no child plays it
  EXPECT_EQ(Count(N::LevelComplete), 0);
  EXPECT_TRUE(log.Contains("FeedbackController: no feedback named 'LevelComplete'; nothing played"));

  // The controller gathered this child on the frame above, so it must notice that the stored
  // feedback has since been destroyed and not use it.
  eng::DestroyImmediate(pick);  // a child gone later reads as missing, too
  log.Clear();
  FeedbackController::Instance()->Play(N::PickFeedbacks);
  EXPECT_EQ(Count(N::PickFeedbacks), 0);
  EXPECT_TRUE(log.Contains("FeedbackController: no feedback named 'PickFeedbacks'; nothing played"));
}

TEST_F(FeedbackControllerTest, PlayFeedBackPlaysItsNameThroughTheController) {
  BuildFeedbackController();
  Record(N::ButtonClick);
  // No name is assigned here, so the test also fixes ButtonClick as the component's default.
  auto* button = eng::CreateGameObject("button")->AddComponent<PlayFeedBack>();
  Frames(1);
  button->Play();
  EXPECT_EQ(Count(N::ButtonClick), 1);
}

}  // namespace
}  // namespace mk::test
