// The rocket: its own object is the projectile. It flies straight from the
// booster's cell toward the last of its cells, low over the board, and breaks
// a block of every block cell it ends a frame over, in its pattern or not.
#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/units/UnitAction.h"

namespace mk {

class BasicRocketAction : public UnitAction {
 public:
  static constexpr const char* TemplateName = "BasicRocketAction";
  static constexpr float Speed = 35.f;  // units per second
  static constexpr float Height = 1.5f;
  static constexpr float ShrinkTime = 0.25f;

 protected:
  void ActionPlay() override;

 private:
  eng::Routine FlyIe();

  eng::Vec3 _target{0.f};
};

}  // namespace mk
