/*
 * Switches the free tile and its markers, leaving the scale motions to the shared helpers; the
 * unit highlight and the grow and shrink motions all drive the same transform.
 */
#include "game/grid/states/GridEmptyState.h"

#include "engine/tween/Tween.h"
#include "game/grid/states/StateMotion.h"

namespace mk {

void GridEmptyState::ActivateState() { GrowIn(animParent.Get()); }

void GridEmptyState::DisableState() {
  BaseHighlightActivate(false);
  // Must come before the shrink: ending the pulse sets scale 1 and kills the tile's tweens, which
  // would cancel a shrink already started.
  UnitHighlightActivate(false);
  ShrinkAway(animParent.Get());
}

void GridEmptyState::Highlight(bool stat) {
  eng::GameObject* marker = highlight.Get();
  if (!marker || marker->ActiveSelf() == stat) return;
  marker->SetActive(stat);
  if (!stat) UnitHighlightActivate(false);
}

void GridEmptyState::BaseHighlightActivate(bool stat) {
  if (eng::GameObject* marker = baseHighlight.Get()) marker->SetActive(stat);
}

void GridEmptyState::UnitHighlightActivate(bool stat) {
  if (eng::GameObject* marker = unitHighlight.Get()) marker->SetActive(stat);
  SetPulse(animParent.Get(), stat);
}

}  // namespace mk
