/*
 * Checks the quads that images and text turn into, by setting public fields on a component and
 * collecting the geometry again through the fixture's Quads(). A test can therefore change one
 * field, collect again and compare. In an upright quad vertex 0 is the bottom-left corner and
 * vertex 2 the top-right, which the position and UV checks rely on. Other tests read the draw list
 * per canvas, or run engine frames until tweens have finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace uitest {
namespace {

using eng::UiQuad;
using eng::Vec2;

// Twice the signed area of a quad's outline (positive counter-clockwise).
float Area(const UiQuad& q) {
  float a = 0.f;
  for (int i = 0; i < 4; ++i) {
    const eng::Vec3 &p = q.v[i].position, &n = q.v[(i + 1) % 4].position;
    a += p.x * n.y - n.x * p.y;
  }
  // The loop's shoelace sum ignores z and is halved here, so a 200 x 100 quad gives 20000, or
  // -20000 if it is wound clockwise.
  return a * 0.5f;
}

class Graphics : public UiTest {};

TEST_F(Graphics, SlicedImageKeepsTheBorderAndShrinksItOnlyWhenTooSmall) {
  eng::Image* img = ImageBox(nullptr, {100, 100}, {200, 100});
  img->Sprite = "RoundedPanel";
  img->Type = eng::ImageType::Sliced;
  const eng::SpriteInfo& s = *eng::SpriteAtlas::Shared().Find("RoundedPanel");
  ASSERT_EQ(s.Border.Left, 24);
  std::vector<UiQuad> q = Quads();
  // The nine pieces run left to right in rows from the bottom up: 0 and 2 are the bottom corners,
  // 4 the centre, 8 the top-right corner. Stopping here on a wrong count keeps the indexing below
  // in range.
  ASSERT_EQ(q.size(), 9u);
  // Bottom row: corner, edge, corner; their x edges sit a border in from each side.
  EXPECT_FLOAT_EQ(q[0].v[0].position.x, 100.f);
  EXPECT_FLOAT_EQ(q[0].v[1].position.x, 124.f);
  EXPECT_FLOAT_EQ(q[2].v[0].position.x, 276.f);
  EXPECT_FLOAT_EQ(q[8].v[2].position.y, 200.f);
  // Atlas u covered by one sprite pixel, used to check that 24 units of border on screen show 24
  // pixels of the sprite.
  const float du = (s.Uv.z - s.Uv.x) / s.Width;
  EXPECT_FLOAT_EQ(q[0].v[1].uv.x, s.Uv.x + 24 * du);
  EXPECT_FLOAT_EQ(q[4].v[2].uv.x, s.Uv.z - 24 * du);  // the middle piece stretches the sprite's middle
  for (const UiQuad& quad : q) EXPECT_EQ(quad.texture, eng::TextureSlot::Sprites);
  // A gap or an overlap between the pieces would move this sum away from the area of the whole
  // rect.
  float area = 0.f;
  for (const UiQuad& quad : q) area += Area(quad);
  EXPECT_NEAR(area, 200.f * 100.f, 1e-2f);

  // A 30 x 30 rect: the 24-pixel corners shrink to 15 and meet, no middle pieces.
  img->GetRectTransform().SetSizeDelta({30, 30});
  // Two borders need 48 units and only 30 are there, so each gets 15 and the first corner ends at
  // 100 + 15.
  q = Quads();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_FLOAT_EQ(q[0].v[2].position.x, 115.f);
  img->FillCenter = false;
  img->GetRectTransform().SetSizeDelta({200, 100});
  EXPECT_EQ(Quads().size(), 8u);
}

TEST_F(Graphics, RadialFillSweepsFromItsOriginTheRightWay) {
  struct Case {
    eng::RadialOrigin origin;
    bool clockwise;
    float amount;
    Vec2 quarter;  // sign of x and y from the centre every vertex must have
  };
  // From the top, a quarter turn lands in the upper right when clockwise and in the upper left
  // when not. The amounts 0.2 and 0.1 stop inside a quarter and so exercise the partial area
  // below.
  const Case cases[] = {
      {eng::RadialOrigin::Top, true, 0.25f, {1, 1}},      {eng::RadialOrigin::Top, false, 0.25f, {-1, 1}},
      {eng::RadialOrigin::Bottom, true, 0.25f, {-1, -1}}, {eng::RadialOrigin::Right, false, 0.2f, {1, 1}},
      {eng::RadialOrigin::Left, true, 0.1f, {-1, 1}},
  };
  eng::Image* img = ImageBox(nullptr, {100, 100}, {200, 100});  // centre (200, 150)
  img->Type = eng::ImageType::Filled;
  img->Method = eng::FillMethod::Radial360;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << static_cast<int>(c.origin) << " cw " << c.clockwise);
    img->FillOrigin = static_cast<int>(c.origin);
    img->FillClockwise = c.clockwise;
    img->FillAmount = c.amount;
    float area = 0.f;
    for (const UiQuad& q : Quads()) {
      EXPECT_GE(Area(q), 0.f);  // wound counter-clockwise
      area += Area(q);
      for (const auto& v : q.v) {
        EXPECT_GE((v.position.x - 200.f) * c.quarter.x, -1e-3f);
        EXPECT_GE((v.position.y - 150.f) * c.quarter.y, -1e-3f);
      }
    }
    // In the rect's own [-1, 1] square the sweep's area grows as tan up to each corner.
    const float t = std::fmod(c.amount * 4.f, 1.f) * eng::kPi * 0.5f;
    const float quarterArea = 100.f * 50.f;
    // Up to 45 degrees the sweep is one triangle of area tan(t) / 2 in a unit square; past that it
    // is the square less the triangle not yet reached. Amount 0.1 gives about 0.363 and 0.2, at 72
    // degrees, about 0.838.
    const float part =
        t <= eng::kPi * 0.25f ? std::tan(t) * 0.5f : 1.f - std::tan(eng::kPi * 0.5f - t) * 0.5f;
    const float expected = c.amount >= 0.25f ? quarterArea : quarterArea * part;
    EXPECT_NEAR(area, expected, 1e-1f);
  }
  img->FillAmount = 1.f;
  float area = 0.f;
  for (const UiQuad& q : Quads()) area += Area(q);
  EXPECT_NEAR(area, 200.f * 100.f, 1e-1f);
  img->FillAmount = 0.f;
  EXPECT_TRUE(Quads().empty());
}

TEST_F(Graphics, LinearFillCutsPositionsAndUvsFromTheOrigin) {
  eng::Image* img = ImageBox(nullptr, {0, 0}, {100, 50});
  img->Sprite = "Square";
  img->Type = eng::ImageType::Filled;
  img->FillOrigin = 1;  // from the right
  img->FillAmount = 0.4f;
  const eng::SpriteInfo& s = *eng::SpriteAtlas::Shared().Find("Square");
  auto q = Quads();
  ASSERT_EQ(q.size(), 1u);
  // The right-hand 40 of 100 units remain, and the UVs are cut by the same share so that the
  // sprite is not squeezed.
  EXPECT_FLOAT_EQ(q[0].v[0].position.x, 60.f);
  EXPECT_FLOAT_EQ(q[0].v[2].position.x, 100.f);
  EXPECT_NEAR(q[0].v[0].uv.x, s.Uv.z - (s.Uv.z - s.Uv.x) * 0.4f, 1e-6f);
  img->Method = eng::FillMethod::Vertical;
  img->FillOrigin = 0;
  q = Quads();
  EXPECT_FLOAT_EQ(q[0].v[2].position.y, 20.f);
}

TEST_F(Graphics, PreserveAspectFitsTheSpriteCentred) {
  eng::Image* img = ImageBox(nullptr, {0, 0}, {200, 100});
  img->Sprite = "Circle";
  img->PreserveAspect = true;
  // The circle is fitted to the height of 100, and the 100 units of spare width are split into 50
  // on each side.
  const auto q = Quads();
  EXPECT_EQ(q[0].v[0].position, eng::Vec3(50, 0, 0));
  EXPECT_EQ(q[0].v[2].position, eng::Vec3(150, 100, 0));
}

TEST_F(Graphics, CanvasGroupAlphaMultipliesIntoVertexColours) {
  eng::RectTransform* panel = Box(nullptr, {0, 0}, {300, 300}, "panel");
  eng::CanvasGroup* outer = panel->GetGameObject().AddComponent<eng::CanvasGroup>();
  outer->Alpha = 0.5f;
  eng::RectTransform* inner = Box(panel, {0, 0}, {100, 100}, "inner");
  inner->GetGameObject().AddComponent<eng::CanvasGroup>()->Alpha = 0.5f;
  eng::Image* img = ImageBox(inner, {0, 0}, {50, 50});
  img->Color = {1.f, 0.5f, 0.25f, 0.8f};
  eng::Image* beside = ImageBox(panel, {200, 0}, {50, 50});
  auto q = Quads();
  ASSERT_EQ(q.size(), 2u);
  // 0.8 x 0.5 x 0.5 = 0.2, with red, green and blue untouched. Halving these floats is exact, so
  // plain equality holds.
  for (const auto& v : q[0].v) EXPECT_EQ(v.color, eng::Vec4(1.f, 0.5f, 0.25f, 0.2f));
  EXPECT_FLOAT_EQ(q[1].v[0].color.a, 0.5f);  // only the outer group above it
  outer->Alpha = 0.f;
  EXPECT_TRUE(Quads().empty());
  (void)beside;
}

TEST_F(Graphics, DrawsSortedByCanvasOrder) {
  canvas->SortOrder = 5;
  eng::Canvas* low = eng::CreateUiObject("low")->GetGameObject().AddComponent<eng::Canvas>();
  low->SortOrder = -2;
  eng::Canvas* tie = eng::CreateUiObject("tie")->GetGameObject().AddComponent<eng::Canvas>();
  tie->SortOrder = 5;
  // Canvases with no graphics still yield an entry, hence three. For the two that share order 5
  // the test does not fix which comes first.
  const auto draws = ui().CollectDraws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].sortOrder, -2);
  EXPECT_EQ(draws[1].sortOrder, 5);
  EXPECT_EQ(draws[2].sortOrder, 5);
  low->GetGameObject().SetActive(false);
  EXPECT_EQ(ui().CollectDraws().size(), 2u);
}

TEST_F(Graphics, TextIsMeasuredWrappedAndDrawnInsideItsRect) {
  eng::RectTransform* box = Box(nullptr, {20, 100}, {300, 400}, "label");
  eng::Text* text = box->GetGameObject().AddComponent<eng::Text>();
  text->Value = "Merge two equal crates to break the blocks around them";
  text->FontSize = 40.f;
  text->Align = eng::TextAlign::Left;
  text->VerticalAlign = eng::TextVerticalAlign::Top;
  eng::Font* font = eng::FontLibrary::Default().Get();
  ASSERT_NE(font, nullptr);

  // The preferred width is that of the text on a single line, whatever the rect; the preferred
  // height further down is measured with the text wrapped at the rect's 300.
  EXPECT_FLOAT_EQ(text->PreferredSize(eng::RectAxis::Horizontal),
                  eng::MeasureText(*font, text->Value, 40.f).x);
  EXPECT_GT(text->PreferredSize(eng::RectAxis::Horizontal), 300.f);
  const eng::TextLayoutResult& layout = text->Layout();
  EXPECT_GT(layout.Lines.size(), 2u);
  EXPECT_FLOAT_EQ(text->PreferredSize(eng::RectAxis::Vertical),
                  eng::MeasureText(*font, text->Value, 40.f, 300.f).y);

  const auto q = Quads();
  ASSERT_FALSE(q.empty());
  // Highest glyph edge. The rect's top is at y 500, so a result between 450 and 500 means the
  // first line starts there.
  float top = 0.f;
  for (const UiQuad& g : q) {
    EXPECT_EQ(g.texture, eng::TextureSlot::Font);
    EXPECT_GE(g.v[0].position.x, 20.f - 1e-3f);
    EXPECT_LE(g.v[2].position.x, 320.f + 1e-3f);
    EXPECT_GT(g.v[2].uv.x, g.v[0].uv.x);
    EXPECT_LT(g.v[2].uv.y, g.v[0].uv.y);  // atlas rows run top-down
    top = std::max(top, g.v[2].position.y);
  }
  EXPECT_LE(top, 500.f);
  EXPECT_GT(top, 450.f);  // top-aligned

  text->Wrap = false;
  EXPECT_EQ(text->Layout().Lines.size(), 1u);
}

TEST_F(Graphics, MissingFontLogsOnceAndDrawsNoText) {
  // Collecting twice and finding one line shows that the failure is reported once, not on each
  // collection.
  eng::LogCapture log;
  eng::FontLibrary::Default().SetPath("/nonexistent/ui-font.ttf");
  eng::Text* text = Box(nullptr, {0, 0}, {300, 100})->GetGameObject().AddComponent<eng::Text>();
  text->Value = "Level 3";
  EXPECT_TRUE(Quads().empty());
  EXPECT_TRUE(Quads().empty());
  EXPECT_EQ(log.Count("UI font: font file not found: /nonexistent/ui-font.ttf; text will not be drawn"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  // The library is shared, so the usual path must go back for later tests. Text drawing again also
  // shows that a new path clears the earlier failure.
  eng::FontLibrary::Default().SetPath(eng::Font::kDefaultPath);
  EXPECT_FALSE(Quads().empty());
}

TEST_F(Graphics, UiTweensReachTheirEndsAndDieWithTheirTargets) {
  eng::Image* img = ImageBox(nullptr, {0, 0}, {100, 100});
  eng::CanvasGroup* group = img->GetGameObject().AddComponent<eng::CanvasGroup>();
  img->Type = eng::ImageType::Filled;
  img->FillAmount = 0.f;
  eng::UiTween::Fade(*group, 0.f, 0.5f);
  eng::UiTween::Fill(*img, 1.f, 0.5f);
  eng::UiTween::Color(*img, {1, 0, 0, 1}, 0.5f);
  eng::UiTween::AnchorPos(img->GetRectTransform(), {40, 60}, 0.5f);
  // Runs past the half-second durations. The exact comparisons require each tween to land on its
  // end value, not a rounding error short of it.
  engine.RunFrames(31, kFrame);
  EXPECT_EQ(group->Alpha, 0.f);
  EXPECT_EQ(img->FillAmount, 1.f);
  EXPECT_EQ(img->Color, eng::Vec4(1, 0, 0, 1));
  EXPECT_EQ(img->GetRectTransform().AnchoredPosition(), Vec2(40, 60));

  eng::UiTween::Fade(*img, 0.f, 0.5f);
  EXPECT_EQ(eng::Tween::Kill(img), 1);
  eng::UiTween::Fade(*img, 0.f, 0.5f);
  // The image goes while its fade is still running, so neither the tween nor this test may touch
  // it afterwards.
  eng::DestroyImmediate(img);
  engine.RunFrames(31, kFrame);  // the tween dies quietly with the image
  EXPECT_FALSE(eng::Tween::IsTweening(group));
}

}  // namespace
}  // namespace uitest
