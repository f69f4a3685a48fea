// The combo banner's count, its two countdowns and its pop, punch and fade.
#include "game/ui/ComboUi.h"

#include "FeedbackFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/FeedbackPresets.h"
#include "game/ui/UiManager.h"

namespace mk::test {
namespace {

// Builds a banner with known times so the tests can follow both countdowns. The banner starts to
// fade 1.5 s after the last merge and the fade takes 0.5 s, so it is gone at 2 s, just when the
// combo itself is lost.
class ComboUiTest : public FeedbackTest {
 protected:
  ComboUiTest() {
    BuildFeedbackController();
    eng::CreateGameObject("UiManager")->AddComponent<UiManager>();
    eng::RectTransform* root = eng::CreateUiObject("Canvas");
    root->GetGameObject().AddComponent<eng::Canvas>();
    combo = BuildComboUi(root);
    combo->comboTime = 2.f;
    combo->uiTime = 1.5f;
    Record(FeedbackNames::ComboEarn);
    Frames(1);
  }
  float Alpha() const {
    return combo->comboAnimParent->GetGameObject().GetComponent<eng::CanvasGroup>()->Alpha;
  }
  float BannerScale() const { return combo->comboAnimParent->GetTransform().LocalScale().x; }
  const std::string& Shown() const { return combo->comboTextImage->Value; }
  // Rounds to the nearest frame at 60 per second, so 1.45 s becomes 87 frames even if the product
  // falls slightly short.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  ComboUi* combo = nullptr;
};

TEST_F(ComboUiTest, TheFirstMergeShowsNothingAndTheSecondPopsTheBannerForCountTwo) {
  EXPECT_FALSE(combo->IsOpen());
  EXPECT_EQ(BannerScale(), 0.f);
  combo->AddCombo();
  EXPECT_EQ(combo->ComboAmount(), 1);
  EXPECT_TRUE(combo->IsTimerActive());
  EXPECT_FALSE(combo->IsOpen());
  EXPECT_EQ(Count(FeedbackNames::ComboEarn), 0);

  Seconds(0.5f);
  combo->AddCombo();
  EXPECT_TRUE(combo->IsOpen());
  // The pictures are indexed by the count itself, so a count of 2 shows entry 2.
  EXPECT_EQ(Shown(), combo->comboSprites[2].text);
  EXPECT_EQ(Shown(), "Combo x2");
  EXPECT_EQ(Count(FeedbackNames::ComboEarn), 1);
  Seconds(0.3f);  // popped in over 0.25 s
  EXPECT_EQ(BannerScale(), 1.f);
  EXPECT_EQ(Alpha(), 1.f);

  // A third merge while it shows punches the word and lands it back at 1.
  combo->AddCombo();
  EXPECT_EQ(Shown(), "Great x3");
  // Four frames in, the punch is under way. By 0.2 s later it must have ended at exactly 1, or
  // repeated merges would leave the word distorted.
  Frames(4);
  EXPECT_NE(combo->comboTextImage->GetTransform().LocalScale().x, 1.f);
  Seconds(0.2f);
  EXPECT_EQ(combo->comboTextImage->GetTransform().LocalScale().x, 1.f);
  EXPECT_EQ(Count(FeedbackNames::ComboEarn), 2);
}

TEST_F(ComboUiTest, TheCountStopsAtTheLastPicture) {
  // Four entries give a last index of 3, so seven merges stop at 3 instead of reading past the
  // end. The first two entries are blank placeholders that keep the indexes equal to the counts.
  combo->comboSprites = {{"", {}}, {"", {}}, {"two", {}}, {"three", {}}};
  for (int i = 0; i < 7; ++i) combo->AddCombo();
  EXPECT_EQ(combo->ComboAmount(), 3);
  EXPECT_EQ(Shown(), "three");
}

// Both merges happen at time 0, so the running sums in the comments count from the last merge. The
// count must survive the fade and drop to 0 only once 2 s have passed.
TEST_F(ComboUiTest, TheComboIsLostAfterComboTimeAndTheBannerFadesUiTimeAfterTheLastMerge) {
  combo->AddCombo();
  combo->AddCombo();
  Seconds(1.45f);
  EXPECT_TRUE(combo->IsOpen());
  EXPECT_EQ(Alpha(), 1.f);
  Seconds(0.3f);  // 1.75 s: half way through the 0.5 s fade
  EXPECT_TRUE(combo->IsOpen());
  EXPECT_GT(Alpha(), 0.f);
  EXPECT_LT(Alpha(), 1.f);
  EXPECT_EQ(combo->ComboAmount(), 2);
  Seconds(0.2f);  // 1.95 s
  EXPECT_EQ(combo->ComboAmount(), 2);
  EXPECT_TRUE(combo->IsOpen());
  Seconds(0.1f);  // 2.05 s
  EXPECT_EQ(combo->ComboAmount(), 0);
  EXPECT_FALSE(combo->IsTimerActive());
  EXPECT_FALSE(combo->IsOpen());
  EXPECT_EQ(BannerScale(), 0.f);

  // Merges that keep coming keep the banner: each resets its countdown.
  combo->AddCombo();
  combo->AddCombo();
  Seconds(1.f);
  combo->AddCombo();
  // This is 2.45 s after the first merges but only 1.45 s after the latest. Without the restarted
  // countdown the banner would already have faded.
  Seconds(1.45f);
  EXPECT_EQ(Alpha(), 1.f);
  Seconds(0.65f);
  EXPECT_FALSE(combo->IsOpen());
}

TEST_F(ComboUiTest, AMergeDuringTheFadeBringsTheBannerBack) {
  combo->AddCombo();
  combo->AddCombo();
  Seconds(1.7f);
  ASSERT_LT(Alpha(), 1.f);
  // The merge comes 1.7 s in, 0.2 s into the fade. The combo is not yet lost, so the count goes on
  // to 3, and full opacity must return in the same call, without waiting for a frame.
  combo->AddCombo();
  EXPECT_EQ(Alpha(), 1.f);
  EXPECT_EQ(Shown(), "Great x3");
  Seconds(1.45f);
  EXPECT_TRUE(combo->IsOpen());
  // The interrupted fade would have ended long before this, so full opacity shows that it was
  // cancelled and not just overwritten once.
  EXPECT_EQ(Alpha(), 1.f);
  Seconds(0.65f);
  EXPECT_FALSE(combo->IsOpen());
}

}  // namespace
}  // namespace mk::test
