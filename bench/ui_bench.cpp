/*
 * Times the UI on a generated screen: gathering its draw lists with steady and with changing
 * labels, and finding what lies under a point. Those benchmarks each build their own Hud, which
 * owns the engine and the whole element tree. A last one fills a sprite atlas and needs neither.
 * The gathering benchmarks look for the default font before building anything and skip with an
 * error without it.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// A head-up screen: 100 panels (sliced, filled and plain sprites) each with a
// label, 200 elements in all, laid out and gathered every frame.
struct Hud {
  // Must stay above root: members are initialised in declaration order, and root's initialiser
  // already creates an object.
  eng::Engine engine;
  eng::RectTransform* root = eng::CreateUiObject("canvas");

  Hud() {
    // Screen is static state, so it is reset before the canvas exists; otherwise an earlier
    // benchmark's settings could carry over.
    eng::Screen::Reset();
    root->GetGameObject().AddComponent<eng::Canvas>();
    for (int i = 0; i < 100; ++i) {
      eng::RectTransform* panel = eng::CreateUiObject("panel", root);
      // Both anchors sit on one point, so the size delta is the panel's full size. The label's
      // anchors span its parent instead, and its zero delta makes it fill the panel.
      panel->SetAnchors({0.f, 0.f}, {0.f, 0.f});
      panel->SetSizeDelta({180.f, 80.f});
      // Five columns and 20 rows: panel 7 is in column 2, row 1, at (500, 190). Steps of 200 by 90
      // leave gaps between panels of 180 by 80.
      panel->SetAnchoredPosition({100.f + (i % 5) * 200.f, 100.f + (i / 5) * 90.f});
      eng::Image* img = panel->GetGameObject().AddComponent<eng::Image>();
      img->Sprite = i % 3 == 0 ? "RoundedPanel" : i % 3 == 1 ? "Bar" : "Coin";
      img->Type = i % 3 == 0   ? eng::ImageType::Sliced
                  : i % 3 == 1 ? eng::ImageType::Filled
                               : eng::ImageType::Simple;
      img->FillAmount = 0.6f;
      eng::RectTransform* label = eng::CreateUiObject("label", panel);
      label->SetAnchors({0.f, 0.f}, {1.f, 1.f});
      label->SetSizeDelta({0.f, 0.f});
      label->GetGameObject().AddComponent<eng::Text>()->Value = "Coins " + std::to_string(i * 37);
    }
  }
};

void BM_UiCollect200Elements(benchmark::State& state) {
  if (!eng::FontLibrary::Default().Get()) {
    state.SkipWithError("no font");
    return;
  }
  Hud hud;
  std::vector<eng::UiCanvasDraw> draws;
  // One pass before timing takes the first-time work out of the measurement.
  hud.engine.GetUi().CollectDraws(draws);
  for (auto _ : state) {
    hud.engine.GetUi().CollectDraws(draws);
    benchmark::DoNotOptimize(draws.data());
  }
  // The screen has a single canvas, so its quads are all in the first entry.
  state.counters["quads"] = static_cast<double>(draws[0].quads.size());
}
BENCHMARK(BM_UiCollect200Elements)->Unit(benchmark::kMicrosecond);

// The same screen when every label changes each frame (a counter ticking on all of them).
void BM_UiCollect200ElementsTextChanging(benchmark::State& state) {
  if (!eng::FontLibrary::Default().Get()) {
    state.SkipWithError("no font");
    return;
  }
  Hud hud;
  // Found once, so the search through the tree is not timed.
  std::vector<eng::Text*> texts = hud.root->GetGameObject().GetComponentsInChildren<eng::Text>();
  std::vector<eng::UiCanvasDraw> draws;
  int n = 0;
  for (auto _ : state) {
    ++n;
    // n grows each frame, so no label is given the text it already has. Building the strings is
    // timed as well.
    for (eng::Text* t : texts) t->Value = "Coins " + std::to_string(n);
    hud.engine.GetUi().CollectDraws(draws);
    benchmark::DoNotOptimize(draws.data());
  }
}
BENCHMARK(BM_UiCollect200ElementsTextChanging)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast200Elements(benchmark::State& state) {
  Hud hud;
  // No draws are gathered here, so the layout is brought up to date by hand before the raycasts.
  hud.engine.GetUi().UpdateLayout();
  for (auto _ : state) benchmark::DoNotOptimize(hud.engine.GetUi().Raycast({270.f, 480.f}));
}
BENCHMARK(BM_UiRaycast200Elements)->Unit(benchmark::kMicrosecond);

void BM_SpriteAtlasDefaults(benchmark::State& state) {
  for (auto _ : state) {
    // A new atlas each time, so the sprites are always registered into an empty one.
    eng::SpriteAtlas atlas;
    eng::ProceduralSprites::RegisterDefaults(atlas);
    benchmark::DoNotOptimize(atlas.Pixels().data());
  }
}
BENCHMARK(BM_SpriteAtlasDefaults)->Unit(benchmark::kMillisecond);

}  // namespace
