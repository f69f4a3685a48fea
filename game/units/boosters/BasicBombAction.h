// The bomb: breaks every block cell of its cells, one after another.
#pragma once

#include "engine/routine/Routine.h"
#include "game/units/UnitAction.h"

namespace mk {

class BasicBombAction : public UnitAction {
 public:
  static constexpr const char* TemplateName = "BasicBombAction";
  static constexpr float BreakInterval = 0.025f;

 protected:
  void ActionPlay() override;

 private:
  eng::Routine BreakIe();
};

}  // namespace mk
