/*
 * Drags an offer by mouse onto its equal at (-1, 4), once per way of starting the session, and
 * prints what stands there afterwards.
 */
#include <gtest/gtest.h>
#include "game/rules/GridState.h"
#include "game/data/UnitData.h"
#include "tests/game/flows/PointerPlay.h"
namespace mk { namespace {
TEST(MouseMergeScratch, ThroughStart) {
  for (bool through : {false, true}) {
  SessionOptions o;
  o.contentDir = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content";
  o.throughStartScene = through;
  GameSession s(o);
  std::string error;
  ASSERT_TRUE(s.Start(error)) << error;
  // The slot row must have filled before an offer is looked up; going through the start scene
  // takes longer.
  s.Seconds(through ? 4.5f : 2.f);
  GridCell* target = play::Board().GetGridCell({-1, 4});
  Unit* offer = play::OfferLike(target);
  ASSERT_NE(offer, nullptr);
  s.SetPointer(eng::PointerSource::Mouse);
  // A mouse holds the unit underneath it, so the aim needs no one-row correction as a finger's
  // would.
  const eng::Vec3 cellTop = play::Board().GetWorldPosition(target->GetGridPosition()) + eng::Vec3{0.f, 1.f, 0.f};
  const eng::Vec2 from = play::Screen(offer->GetTransform().Position() + eng::Vec3{0.f, 0.4f, 0.f});
  s.Drag(from, play::Screen(cellTop), 0.5f);
  s.Seconds(2.f);
  std::cout << through << " " << target->GetBaseUnit()->GetUnitSo()->Name() << "\n";
  }
}
}}
