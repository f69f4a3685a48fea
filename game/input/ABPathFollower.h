// Moves its object along a curve in physics steps and reports the end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/path/VertexPath.h"
#include "engine/routine/Routine.h"

namespace eng {
class PathCreator;
}

namespace mk {

class ABPathFollower : public eng::Component {
 public:
  eng::Event<eng::GameObject*> PathCompleted;
  eng::Ref<eng::PathCreator> pathHolder;
  eng::EndOfPathInstruction endOfPathInstruction = eng::EndOfPathInstruction::Stop;
  float speed = 5.f;
  bool otoStart = false;

  void Awake() override;
  void Start() override;
  void SetPath(eng::PathCreator* newPath);
  void OnPathChanged();
  void SetSpeed(float newSpeed) { speed = newSpeed; }
  void SetTargetCount(int newTargetCount) { _targetCount = newTargetCount; }
  eng::Routine MoveToPositionIe();

 private:
  float _distanceTravelled = 0.f;
  int _targetCount = 1;
  eng::Subscription _pathUpdated;
};

}  // namespace mk
