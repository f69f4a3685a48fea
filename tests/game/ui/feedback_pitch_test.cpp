/*
 * Repeats the merge feedback and checks the pitch range recorded for each play: quick repeats
 * climb in steps of 0.075, a pause of about half a second brings back the lowest range, and after
 * the top step the climb resumes from a lower one. Recording starts in the constructor, before any
 * merge, so an index into played counts a test's merges from zero.
 */
#include "game/ui/FeedbackPitchController.h"

#include <cmath>
#include <set>

#include "FeedbackFixture.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/FeedbackPresets.h"

namespace mk::test {
namespace {

using N = FeedbackNames;

class FeedbackPitchTest : public FeedbackTest {
 protected:
  FeedbackPitchTest() {
    BuildFeedbackController();
    Record(N::MergeFeedbacks);
    Frames(1);
  }
  void Merge() { FeedbackController::Instance()->Play(N::MergeFeedbacks); }
  void ExpectRange(std::size_t play, float lo, float hi) {
    ASSERT_LT(play, played.size());
    EXPECT_NEAR(played[play].minPitch, lo, 1e-5f) << "play " << play;
    EXPECT_NEAR(played[play].maxPitch, hi, 1e-5f) << "play " << play;
    EXPECT_GE(played[play].pitch, played[play].minPitch);
    EXPECT_LE(played[play].pitch, played[play].maxPitch);
  }
};

TEST_F(FeedbackPitchTest, QuickMergesClimbAndAPauseStartsAgainAtTheLowestStep) {
  Merge();
  Frames(20);  // 0.33 s
  Merge();
  Frames(29);  // 0.48 s: still quick
  Merge();
  ExpectRange(0, 0.925f, 1.f);
  ExpectRange(1, 1.f, 1.075f);
  ExpectRange(2, 1.075f, 1.15f);

  Frames(31);  // 0.52 s: the run is over
  Merge();
  ExpectRange(3, 0.925f, 1.f);
  Frames(1);
  Merge();
  ExpectRange(4, 1.f, 1.075f);
}

TEST_F(FeedbackPitchTest, AfterTheTopStepTheClimbGoesOnFromARandomLowerStep) {
  for (int i = 0; i < 40; ++i) {
    Merge();
    Frames(1);
  }
  ExpectRange(4, 1.225f, 1.3f);
  std::set<int> restarts;
  int before = 4;
  for (std::size_t i = 5; i < played.size(); ++i) {
    // Step n has a top pitch of 1 + 0.075n, so a maximum of 1.15 gives (1.15 - 1) / 0.075 = 2. The
    // tolerance check then rejects a range lying between two steps.
    const float exact = (played[i].maxPitch - 1.f) / 0.075f;
    const int step = static_cast<int>(std::lround(exact));
    ASSERT_NEAR(exact, static_cast<float>(step), 1e-3f);
    ASSERT_GE(step, 0);
    ASSERT_LE(step, 4);
    if (before == 4)
      restarts.insert(step);  // any step below the top
    else
      EXPECT_EQ(step, before + 1) << "play " << i;
    before = step;
  }
  EXPECT_GE(restarts.size(), 2u) << "restarts are drawn, not fixed";
}

}  // namespace
}  // namespace mk::test
