// The play-speed button's two states: from normal speed a tap plays SpeedUp
// and doubles the pace, showing "1x" and the fast icon; the next tap goes back.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/FeedbackPresets.h"
#include "game/ui/GameTimeButton.h"
#include "tests/game/ui/FeedbackFixture.h"

namespace mk {
namespace {

class GameTimeButtonTest : public test::FeedbackTest {};

TEST_F(GameTimeButtonTest, TapsSwitchBetweenNormalAndFastSpeed) {
  BuildFeedbackController();
  Record(FeedbackNames::SpeedUp);
  Record(FeedbackNames::SpeedDown);
  GameTimeButton* button = BuildGameTimeButton(eng::CreateUiObject("SpeedSlot"));
  ASSERT_NE(button, nullptr);
  eng::Button* face = button->GetComponent<eng::Button>();
  ASSERT_NE(face, nullptr);
  eng::Time::SetTimeScale(1.f);
  Frames(1);
  EXPECT_EQ(button->uiElements.timeTmp->Value, "2x");
  EXPECT_EQ(button->uiElements.icon->Sprite, "SpeedNormal");

  struct Step {
    float speed;
    const char* text;
    const char* icon;
    FeedbackNames feedback;
  };
  for (const Step& step : {Step{2.f, "1x", "SpeedFast", FeedbackNames::SpeedUp},
                           Step{1.f, "2x", "SpeedNormal", FeedbackNames::SpeedDown}}) {
    SCOPED_TRACE(step.text);
    played.clear();
    face->OnClick.Raise();  // a tap on the button
    EXPECT_EQ(eng::Time::TimeScale(), step.speed);
    EXPECT_EQ(button->uiElements.timeTmp->Value, step.text);
    EXPECT_EQ(button->uiElements.icon->Sprite, step.icon);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, FeedbackName(step.feedback));
  }
}

}  // namespace
}  // namespace mk
