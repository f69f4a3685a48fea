// Takes a unit off its cell into the sell area, lets it vanish, reports it
// sold and ends (the area pays on the end).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/level/WorkAction.h"

namespace mk {

class PrefabData;

class UnitSellAction : public WorkAction {
 public:
  static constexpr float WaitAfterArrive = 0.25f;

  void ActionPlay() override;

 private:
  // Empty the cell, glide to the area's centre, 0.25 s, vanish, report, end.
  eng::Routine SellIe();
};

}  // namespace mk
