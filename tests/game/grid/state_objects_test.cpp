/*
 * Drives the visible state objects of a single cell frame by frame, without a board. A state is
 * switched on and off through ActivateState and DisableState, which start timed scale changes, so
 * the tests run a chosen number of frames before they look at the scale. Highlights add a pulse on
 * top, which has to leave the scale as it found it. Blocks differ in that switching one off breaks
 * it for good and pays its reward.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/CreateGridObjects.h"
#include "game/grid/states/DefaultCell.h"
#include "game/grid/states/GridCloseState.h"
#include "game/grid/states/GridEmptyState.h"
#include "game/grid/states/GridUnitState.h"
#include "tests/game/grid/BoardFixture.h"

namespace mk::test {
namespace {

// The tolerance is needed because most of these scales are the result of a tween and need not be
// exact.
void ExpectScale(const eng::GameObject* go, float s) {
  const eng::Vec3 v = go->GetTransform().LocalScale();
  EXPECT_NEAR(v.x, s, 1e-5f);
  EXPECT_NEAR(v.y, s, 1e-5f);
  EXPECT_NEAR(v.z, s, 1e-5f);
}

class StateObjectsTest : public ::testing::Test {
 protected:
  // The state objects of one cell object, made from the shipped template.
  StateObjectsTest() {
    eng::GameObject* go = PrefabCreatorScript::Create(ObjectTemplateRef{"GridCell"}, &packs.ground);
    shelter = go->GetComponent<CellShelter>();
    empty = dynamic_cast<GridEmptyState*>(shelter->emptyState.Get());
    close = dynamic_cast<GridCloseState*>(shelter->closeState.Get());
    unit = dynamic_cast<GridUnitState*>(shelter->unitState.Get());
    // 30 frames are 0.5 s, longer than the 0.25 s a tile takes to shrink, so tests begin with no
    // tween left over.
    Frames(30);  // every state object starts switched off
  }
  void Frames(int n) { engine.RunFrames(n, kFrame); }
  DefaultCell* MakeBlock(const CellData& entry) {
    GridStateManager* s = CreateGridObjects::CreateStateObject(&entry, nullptr);
    // The cast gives null for another kind of state object.
    return dynamic_cast<DefaultCell*>(s);
  }

  // Declared first, so it is there before the engine starts and is removed after the engine is
  // gone.
  eng::LogCapture quiet;  // blocks break without the feedback presets of a game scene
  eng::Engine engine{eng::EngineOptions{.seed = 5}};
  FarmPacks packs;
  CellShelter* shelter = nullptr;
  GridEmptyState* empty = nullptr;
  GridCloseState* close = nullptr;
  GridUnitState* unit = nullptr;
};

TEST_F(StateObjectsTest, TemplatesStartSwitchedOff) {
  ASSERT_TRUE(empty && close && unit);
  ExpectScale(empty->animParent.Get(), 0.f);
  ExpectScale(unit->animParent.Get(), 0.f);
  EXPECT_FALSE(close->animParent->ActiveSelf());
  for (const eng::GameObject* marker : {empty->highlight.Get(), empty->baseHighlight.Get(),
                                        empty->unitHighlight.Get(), unit->highlight.Get()})
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(StateObjectsTest, EmptyTileGrowsAndShrinks) {
  empty->ActivateState();
  // 20 frames are 0.333 s, just short of the full time, so the tween must still run. Two more
  // bring it to 0.367 s and the tile has its full size.
  Frames(20);  // 0.35 s
  EXPECT_TRUE(eng::Tween::IsTweening(empty->animParent->GetTransform()));
  Frames(2);
  ExpectScale(empty->animParent.Get(), 1.f);
  empty->BaseHighlightActivate(true);
  EXPECT_TRUE(empty->baseHighlight->ActiveSelf());
  // Switching the state off also clears a highlight that is still on.
  empty->DisableState();
  EXPECT_FALSE(empty->baseHighlight->ActiveSelf());
  Frames(16);  // 0.25 s
  ExpectScale(empty->animParent.Get(), 0.f);
}

TEST_F(StateObjectsTest, EmptyTileHighlightTwiceChangesNothingAndOffStopsThePulse) {
  empty->ActivateState();
  Frames(25);
  empty->UnitHighlightActivate(true);
  Frames(9);  // part way down the pulse
  const float pulsing = empty->animParent->GetTransform().LocalScale().x;
  EXPECT_LT(pulsing, 1.f);
  EXPECT_GT(pulsing, 1.f / 1.15f);
  empty->Highlight(true);
  empty->Highlight(true);
  EXPECT_TRUE(empty->highlight->ActiveSelf());
  EXPECT_FLOAT_EQ(empty->animParent->GetTransform().LocalScale().x, pulsing);  // not restarted
  // 9 + 6 = 15 frames since the pulse began. The low point is reached here only if the two
  // Highlight calls did not start it over.
  Frames(6);  // the pulse's low point: 1 / 1.15 after 0.25 s
  ExpectScale(empty->animParent.Get(), 1.f / 1.15f);

  // One call clears both markers, stops the tween and puts the scale back at once, with no frame
  // in between.
  empty->Highlight(false);
  EXPECT_FALSE(empty->highlight->ActiveSelf());
  EXPECT_FALSE(empty->unitHighlight->ActiveSelf());
  ExpectScale(empty->animParent.Get(), 1.f);
  EXPECT_FALSE(eng::Tween::IsTweening(empty->animParent->GetTransform()));
}

TEST_F(StateObjectsTest, ClosedCoverShowsAfterAThirdOfASecond) {
  close->ActivateState();
  // 17 frames are 0.283 s, before the delay ends, and 19 are 0.317 s, just after it. The next 7
  // add 0.117 s, enough for the growth.
  Frames(17);
  EXPECT_FALSE(close->animParent->ActiveSelf());
  Frames(2);  // 0.3 s passed: it appears and grows to 1 in 0.1 s
  EXPECT_TRUE(close->animParent->ActiveSelf());
  Frames(7);
  ExpectScale(close->animParent.Get(), 1.f);
  close->Highlight(true);  // a cover has no highlight
  close->DisableState();
  Frames(7);
  ExpectScale(close->animParent.Get(), 0.f);
  // Unlike the tiles, the cover is also deactivated once it has shrunk.
  EXPECT_FALSE(close->animParent->ActiveSelf());
}

TEST_F(StateObjectsTest, ClosedCoverSwitchedOffWithinAThirdOfASecondNeverShows) {
  close->ActivateState();
  Frames(10);
  close->DisableState();
  // Frame 10 is 0.167 s, inside the delay, so the pending appearance has to be cancelled. The loop
  // runs well past the moment it would have come and looks at each frame, so a short flash would
  // fail too.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    ASSERT_FALSE(close->animParent->ActiveSelf()) << "frame " << i;
  }
  EXPECT_FALSE(close->IsActive());
}

TEST_F(StateObjectsTest, UnitBaseHighlightPulsesAndOffRestores) {
  unit->ActivateState();
  Frames(22);
  ExpectScale(unit->animParent.Get(), 1.f);
  unit->Highlight(true);
  Frames(15);
  ExpectScale(unit->animParent.Get(), 1.f / 1.15f);
  // As with the empty tile, the size is restored at once and the pulse does not run on to its end.
  unit->Highlight(false);
  EXPECT_FALSE(unit->highlight->ActiveSelf());
  ExpectScale(unit->animParent.Get(), 1.f);
  EXPECT_FALSE(eng::Tween::IsTweening(unit->animParent->GetTransform()));
  unit->DisableState();
  Frames(16);
  ExpectScale(unit->animParent.Get(), 0.f);
}

TEST_F(StateObjectsTest, HighlightedBlockSinksAndShrinksThenReturns) {
  DefaultCell* block = MakeBlock(packs.crate);
  ASSERT_NE(block, nullptr);
  block->GetTransform().SetLocalScale(eng::Vec3{1.5f});
  // The scale it returns to is the one it had when created.
  EXPECT_EQ(block->RememberedScale(), eng::Vec3{1.f});
  EXPECT_FALSE(block->animParent->ActiveSelf());
  block->ActivateState();
  EXPECT_TRUE(block->animParent->ActiveSelf());
  EXPECT_FLOAT_EQ(block->topPoint->GetTransform().LocalPosition().y, 0.6f);  // stackHeight 0.3 x cell size 2

  // The target comes from the remembered scale 1, not the current 1.5, so the block goes to 1 /
  // 1.15, about 0.87, and returns to 1 when the highlight ends.
  block->Highlight(true);
  Frames(16);
  ExpectScale(&block->GetGameObject(), 1.f / 1.15f);
  EXPECT_NEAR(block->GetTransform().LocalPosition().y, -0.5f, 1e-5f);
  const auto renderers = block->GetGameObject().GetComponentsInChildren<eng::MeshRenderer>();
  ASSERT_FALSE(renderers.empty());
  for (const eng::MeshRenderer* r : renderers) {
    EXPECT_TRUE(r->Highlighted());
    // The tint lives in a separate highlight material; the shared one keeps its colour and serves
    // for the comparison.
    ASSERT_NE(r->HighlightMaterial, nullptr);
    EXPECT_GT(r->HighlightMaterial->BaseColor.r, r->SharedMaterial->BaseColor.r);  // a lighter tint
  }

  block->Highlight(false);
  Frames(16);
  ExpectScale(&block->GetGameObject(), 1.f);
  EXPECT_NEAR(block->GetTransform().LocalPosition().y, 0.f, 1e-5f);
  for (const eng::MeshRenderer* r : renderers) EXPECT_FALSE(r->Highlighted());
}

TEST_F(StateObjectsTest, BlockBreaksOnceWithItsEffectAndRewards) {
  DefaultCell* block = MakeBlock(packs.crate);
  block->GetTransform().SetPosition({4.f, 0.3f, 6.f});
  int collected = 0;
  eng::GameObject* from = nullptr;
  // The callback refers to the two locals above. The subscription is declared after them, so it
  // ends before they do.
  eng::Subscription c = MissionEventListener::ItemCollected.Subscribe(
      [&](const PrefabData* p, MissionType, eng::GameObject* o) {
        EXPECT_EQ(p, &packs.crate);
        from = o;
        ++collected;
      });
  eng::Ref<DefaultCell> ref = block;
  block->DisableState();
  // The object outlives the first call by a frame or so, which makes a second call possible. It
  // must not pay or report again.
  block->DisableState();
  EXPECT_EQ(packs.coinBalance.parameters.Value, "2");  // into the balance, once
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(from, &block->GetGameObject());
  // The entry is shared by the blocks made from it, so a change here would carry over to later
  // crates.
  EXPECT_FALSE(packs.crate.rewardData[0].saveInPrefabData);  // the catalogue entry is left as it was

  eng::GameObject* effect = eng::FindGameObject("BlockBreakEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetTransform().Position(), eng::Vec3(4.f, 1.5f, 6.f));
  eng::Ref<eng::GameObject> effectRef = effect;
  Frames(2);
  // The block is gone while its effect still plays, so the effect cannot hang below the block in
  // the hierarchy.
  EXPECT_FALSE(ref);
  ASSERT_TRUE(effectRef);
  EXPECT_TRUE(effectRef->GetComponent<eng::ParticleSystem>()->IsPlaying());
  // 60 frames are 1 s, after which the effect has removed itself.
  Frames(60);  // every splinter lives at most 0.8 s
  EXPECT_FALSE(effectRef);
}

}  // namespace
}  // namespace mk::test
