// The player's finger in whole-flow tests: drag a unit to a board cell, press
// a button on screen.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"
#include "tests/game/flows/GameHarness.h"

namespace mk::play {

inline GridSystem& Board() { return *GridManager::Instance()->GetGridSystem(); }

inline eng::Vec2 Screen(eng::Vec3 world) { return GameSession::ScreenOf(world).value(); }

// An offer of the kind standing on `cell`, or null.
inline Unit* OfferLike(GridCell* cell) {
  for (const eng::Ref<Unit>& offer : UnitPlacementSlot::Instance()->GetInSlotUnits())
    if (offer && offer->GetUnitSo() == cell->GetBaseUnit()->GetUnitSo()) return offer.Get();
  return nullptr;
}

// Presses on the unit, moves the finger to `to` over half a second, releases there.
inline void Drag(GameHarness& game, Unit* unit, eng::Vec3 to) {
  const eng::Vec3 from = unit->GetTransform().Position() + eng::Vec3{0.f, 0.4f, 0.f};
  game.Session().Drag(Screen(from), Screen(to), 0.5f);
}

// Presses at `from` and moves the finger to `to` over 30 frames, still pressed.
inline void PressAndHold(GameHarness& game, eng::Vec2 from, eng::Vec2 to) {
  game.Session().Press(from);
  game.Frames(1);
  for (int i = 1; i <= 30; ++i) {
    game.Session().Move(from + (to - from) * (static_cast<float>(i) / 30.f));
    game.Frames(1);
  }
}

// Where the finger goes so the held unit (2 ahead of it) hangs over `cell`.
inline eng::Vec3 FingerFor(GridCell* cell) {
  return Board().GetWorldPosition(cell->GetGridPosition()) + eng::Vec3{0.f, 1.f, -2.f};
}

// A press and release on the middle of the button.
inline void Press(GameHarness& game, const eng::Button& button) {
  game.Session().Tap(GameSession::CentreOf(*button.GetGameObject().GetComponent<eng::RectTransform>()));
}

}  // namespace mk::play
