// Walks an enemy along its path at its speed; stands still while a popup is
// open. Created disabled: the enemy walks only once it is activated.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/path/PathCreator.h"
#include "engine/path/VertexPath.h"

namespace mk {

class EnemyPathFollower : public eng::Component {
 public:
  eng::EndOfPathInstruction endOfPathInstruction = eng::EndOfPathInstruction::Stop;
  float speed = 5.f;  // units per second

  void OnEnable() override;
  void OnDisable() override { _popup.Reset(); }
  void Update() override;

  // Follows `path` from its start; when the path changes, from the point nearest the enemy.
  void SetPath(eng::PathCreator* path);
  eng::PathCreator* Path() const { return _path.Get(); }
  float DistanceTravelled() const { return _distanceTravelled; }
  bool IsPaused() const { return _paused; }
  // At the end of a stopping path.
  bool AtEnd() const;

 private:
  void OnPathChanged();

  eng::Ref<eng::PathCreator> _path;
  float _distanceTravelled = 0.f;
  bool _paused = false;
  eng::Subscription _popup, _pathChanged;
};

}  // namespace mk
