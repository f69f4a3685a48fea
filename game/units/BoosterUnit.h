// A booster: a unit that fires once it has settled on a cell. Its explosion
// plays, the cell is emptied and its actions break the block cells of its
// pattern; it goes when the last action has ended.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/units/GridBaseUnit.h"

namespace mk {

class StaticAnim;

class BoosterUnit : public GridBaseUnit {
 public:
  static constexpr float FireDelay = 0.25f;  // seconds on the cell before the explosion
  static constexpr float ShrinkTime = 0.15f;
  // A booster starts its actions on its cell / its last action has ended (for tools that watch a board).
  static inline eng::Event<const BoosterUnit&> Fired;
  static inline eng::Event<const BoosterUnit&> Finished;

  ObjectTemplateRef explodeParticleEffectPrefab;  // may be empty
  eng::Ref<StaticAnim> bombExplode;               // the explosion animation

  // Placed with the board (design or saved board): it waits there to be dragged.
  void SetGridCellFast(GridCell* newGridCell) override;
  // Settled on a cell: leaves the board list and fires (an entry without actions stays).
  void PlayShowAction() override;
  eng::Routine DestroyAnim() override;
  void DestroyParticle() override;

  int EndActionCount() const { return _endActionCount; }

 private:
  eng::Routine Fire();
  void EndAction();

  int _endActionCount = 0;
  bool _placedWithBoard = false;
};

}  // namespace mk
