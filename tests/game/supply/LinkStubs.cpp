// Stand-ins for the drop manager and the flight path follower until their
// own code lands: the same-kind test, and a flight that lands at once.
#include "engine/core/World.h"
#include "engine/path/PathCreator.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"
#include "game/input/UnitDropManager.h"
#include "game/units/Unit.h"

namespace mk {

bool UnitDropManager::CanMerge(const Unit* cUnit, const Unit* gUnit) {
  return cUnit && gUnit && cUnit->GetUnitSo() && cUnit->GetUnitSo() == gUnit->GetUnitSo();
}

void ABPathMaker::Awake() {
  if (!pathHolder) pathHolder = GetGameObject().GetComponent<eng::PathCreator>();
}
void ABPathMaker::SetPosition(const std::vector<eng::Vec3>& points) {
  if (pathHolder && points.size() == 2)
    pathHolder->SetPath(eng::BezierPath(std::span<const eng::Vec3>(points.data(), points.size())));
}

void ABPathFollower::Awake() {}
void ABPathFollower::Start() {}
void ABPathFollower::SetPath(eng::PathCreator* newPath) {
  pathHolder = newPath;
  if (newPath) GetTransform().SetPosition(newPath->Path().GetPoint(0));
}
void ABPathFollower::OnPathChanged() { _distanceTravelled = 0.f; }
eng::Routine ABPathFollower::MoveToPositionIe() {
  co_await eng::NextPhysicsStep();
  if (pathHolder) GetTransform().SetPosition(pathHolder->Path().GetPoint(pathHolder->Path().NumPoints() - 1));
  PathCompleted.Raise(&GetGameObject());
}

}  // namespace mk
