/*
 * Grows, shrinks and pulses the unit base through the shared motions.
 */
#include "game/grid/states/GridUnitState.h"

#include "engine/tween/Tween.h"
#include "game/grid/states/StateMotion.h"

namespace mk {

void GridUnitState::ActivateState() { GrowIn(animParent.Get()); }

void GridUnitState::DisableState() { ShrinkAway(animParent.Get()); }

void GridUnitState::Highlight(bool stat) {
  eng::GameObject* marker = highlight.Get();
  // Repeated calls stop here; SetPulse kills nothing when switching on, so each would add another
  // endless tween.
  if (!marker || marker->ActiveSelf() == stat) return;
  marker->SetActive(stat);
  SetPulse(animParent.Get(), stat);
}

}  // namespace mk
