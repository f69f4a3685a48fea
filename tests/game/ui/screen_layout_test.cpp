// A foot-of-the-screen element kept under what stands over it: scaled down
// from its pivot until its top clears the lowest box over it, or only until it
// is narrow enough to pass beside a box over one corner; a box reaching below
// its middle stands beside it and is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

TEST(ScreenLayout, KeepsUnderTheLowestBoxStandingOverIt) {
  // 540 x 960 against the 1080 x 1920 reference: a canvas unit is half a pixel, so the element
  // (400 x 200 units, its pivot at its bottom middle, 16 units up) spans x 170..370, y 8..108 in
  // pixels, and the clearance of 8 units is 4 pixels.
  struct Case {
    const char* what;
    std::vector<eng::Rect> boxes;
    float scale;
  };
  const Case cases[] = {
      {"nothing over it", {}, 1.f},
      {"high above", {{200.f, 300.f, 100.f, 40.f}}, 1.f},
      {"a tray row over its middle", {{220.f, 90.f, 100.f, 40.f}}, (90.f - 4.f - 8.f) / 100.f},
      {"the lower of two", {{220.f, 100.f, 40.f, 40.f}, {280.f, 80.f, 40.f, 40.f}}, (80.f - 4.f - 8.f) / 100.f},
      {"over its right corner: passes beside it", {{360.f, 70.f, 60.f, 40.f}}, (360.f - 4.f - 270.f) / 100.f},
      {"over its left corner: passes beside it", {{100.f, 70.f, 80.f, 40.f}}, (270.f - 180.f - 4.f) / 100.f},
      {"reaching below its middle", {{100.f, 30.f, 100.f, 60.f}}, 1.f},
      {"beside it", {{380.f, 20.f, 60.f, 60.f}}, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Engine engine;
    eng::Screen::SetSize(540, 960);
    eng::RectTransform* canvas = eng::CreateUiObject("Canvas");
    canvas->GetGameObject().AddComponent<eng::Canvas>();
    eng::RectTransform* tab =
        uibuild::Placed("Tab", canvas, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 16.f}, {400.f, 200.f});
    auto* layout = tab->GetGameObject().AddComponent<ScreenLayout>();
    layout->keepUnder = [&c] { return c.boxes; };
    engine.RunFrames(2);
    EXPECT_NEAR(tab->GetTransform().LocalScale().x, c.scale, 1e-3f);
    engine.RunFrames(2);
    EXPECT_NEAR(tab->GetTransform().LocalScale().x, c.scale, 1e-3f) << "steady from frame to frame";
  }
  eng::Screen::Reset();
}

}  // namespace
}  // namespace mk
