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
  eng::Event<eng::GameObject*> PathCompleted;  // the object travelled to the curve's last anchor
  eng::Ref<eng::PathCreator> pathHolder;
  eng::EndOfPathInstruction endOfPathInstruction = eng::EndOfPathInstruction::Stop;
  float speed = 5.f;  // distance units per second
  bool otoStart = false;

  // With a holder already set: follows its changes and takes its curve.
  void Awake() override;
  // With a holder and otoStart: starts the move.
  void Start() override;
  // Takes the curve and puts the object on its first anchor.
  void SetPath(eng::PathCreator* newPath);
  // The distance travelled becomes that of the curve point closest to the object.
  void OnPathChanged();
  void SetSpeed(float newSpeed) { speed = newSpeed; }
  void SetTargetCount(int newTargetCount) { _targetCount = newTargetCount; }
  // One move, a physics step at a time, to the next anchor; the last one raises PathCompleted.
  eng::Routine MoveToPositionIe();

  float DistanceTravelled() const { return _distanceTravelled; }
  int TargetCount() const { return _targetCount; }

 private:
  float _distanceTravelled = 0.f;
  int _targetCount = 1;
  eng::Subscription _pathUpdated;
};

}  // namespace mk
