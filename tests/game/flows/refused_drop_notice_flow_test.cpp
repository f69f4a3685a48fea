// A refused drop says so on screen: "Can't drop here" pops up over the unit
// let go away from home and fades; a unit put back where it stood shows nothing.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/input/PointerHold.h"
#include "game/ui/DropRefusedNotice.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

DropRefusedNotice* Notice() {
  eng::GameObject* go = eng::World::Current().Find("DropRefusedNotice");
  return go ? go->GetComponent<DropRefusedNotice>() : nullptr;
}

TEST(RefusedDropNoticeFlow, ALetGoOutOnTheGrassShowsTheWordsThenFadesAPutBackShowsNothing) {
  GameHarness game;
  game.Start();
  game.Seconds(2.5f);
  DropRefusedNotice* notice = Notice();
  ASSERT_NE(notice, nullptr);
  Unit* offer = UnitPlacementSlot::Instance()->GetInSlotUnits().front().Get();
  ASSERT_NE(offer, nullptr);
  const eng::Vec3 home = offer->GetTransform().Position();

  // Picked up and put back: the finger holds the unit ahead of it, over its slot.
  play::Drag(game, offer,
             home + eng::Vec3{0.f, 0.4f, 0.f} - PointerHold::OffsetFor(eng::PointerSource::Touch));
  EXPECT_TRUE(game.Logged("Can Not Drop Here!"));
  EXPECT_FALSE(notice->Showing());

  game.Seconds(0.5f);
  play::Drag(game, offer, eng::Vec3{-5.5f, 0.4f, 2.f});  // out on the grass beside the board
  EXPECT_TRUE(notice->Showing());
  const auto corners = notice->note->WorldCorners();  // screen pixels
  EXPECT_GE(corners[0].x, 0.f) << "whole on screen by the board's left edge";
  EXPECT_GT(corners[0].y, 0.f);
  game.Seconds(DropRefusedNotice::kShowSeconds + DropRefusedNotice::kFadeSeconds + 0.1f);
  EXPECT_FALSE(notice->Showing());
}

}  // namespace
}  // namespace mk
