// The ordinary mergeable unit: joins the board list when set on a cell and
// merges into an equal unit by gliding onto it.
#pragma once

#include "game/data/ObjectTemplateRef.h"
#include "game/units/GridBaseUnit.h"

namespace mk {

class DefaultUnit : public GridBaseUnit {
 public:
  ObjectTemplateRef explodeParticleEffectPrefab;  // may be empty

  void SetGridCellFast(GridCell* newGridCell) override;
  void SetGridCell(GridCell* newGridCell) override;
  // Leaves the board list and starts the unit's actions on its cell.
  void PlayHideAction() override;
  // The target stops being pickable; then the merge glide into it.
  void MoveTo(Unit* newUnit, std::function<void()> endAction) override;
  // Raised and punched, or back to resting scale; the outline follows.
  void HighlightAnimation(bool isActive) override;
  // A copy of the explosion effect where the unit stands.
  void DestroyParticle() override;

  // The outline drawer switched with the highlight; may stay unset.
  void SetOutlinable(eng::Component* outline) { _outlinable = outline; }

 private:
  // Glide onto the target, its merge look, its actions, then this unit goes.
  eng::Routine MoveToAnotherUnit(eng::Ref<Unit> newUnit);

  eng::Ref<eng::Component> _outlinable;
};

}  // namespace mk
