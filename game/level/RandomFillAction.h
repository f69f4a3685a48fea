// Drops up to three units of the level's kinds onto random empty cells,
// each flying in on an arc from this action's position (a point off the
// board); raises Refill once all have landed.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/level/WorkAction.h"

namespace mk {

class Unit;

class RandomFillAction : public WorkAction {
 public:
  static constexpr float FlightSpeed = 40.f;  // scene units per second
  static constexpr float FlightHeight = 2.f;  // a flight ends this high above its cell
  static inline eng::Event<> Refill;          // a refill has finished

  ObjectTemplateRef abPathMakerPrefab;  // a two-point path; empty: a bare path object is made

  // Ends at once when no empty cell is in play.
  void ActionPlay() override;
  int GetCreateCount() const { return _createCount; }

 private:
  struct Flight {
    eng::Ref<Unit> unit;
    eng::Ref<eng::GameObject> path;
    eng::Vec3 end{0.f};
    eng::Subscription completed;
  };

  // Sends one unit from `from` to `to`; false when no unit could be made.
  bool Launch(eng::Vec3 from, eng::Vec3 to);
  void Arrived(Flight* flight);
  eng::GameObject* MakePath(const eng::Vec3& from, const eng::Vec3& to);

  int _createCount = 3;
  std::vector<std::unique_ptr<Flight>> _flights;
};

}  // namespace mk
