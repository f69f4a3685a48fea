// The cannon: up to five projectiles fly along arched paths at distinct
// randomly chosen cells of its cells, side by side, and break each target.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/grid/CellShelter.h"
#include "game/units/UnitAction.h"

namespace mk {

class CellShelter;
class GridCell;

class BasicCanonRandomGridAction : public UnitAction {
 public:
  static constexpr const char* TemplateName = "BasicCanonRandomGridAction";
  static constexpr float ProjectileSpeed = 30.f;

  ObjectTemplateRef rocketPrefab;       // carries an ABPathFollower that starts by itself
  ObjectTemplateRef abPathMakerPrefab;  // the path object of one flight
  int _totalRocketCount = 5;
  std::vector<GridCell*> _selectedGrids;  // the chosen targets

 protected:
  void ActionPlay() override;

 private:
  void Fire();
  void Arrival(eng::GameObject* projectile, eng::GameObject* path, eng::Vec3 target);
  eng::Routine RemoveIe(eng::Ref<eng::GameObject> projectile, eng::Ref<eng::GameObject> path);
  eng::Routine EndIe();

  eng::Ref<CellShelter> _base;  // the booster's cell, while its board lasts
  int _flying = 0;
  std::vector<eng::Subscription> _arrivals;
};

}  // namespace mk
