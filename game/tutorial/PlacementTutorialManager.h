// The first merge level's tutorial: a hand drags, again and again, from an
// offer in the slot row to the best cell for it (an equal unit beside blocks,
// else any equal unit, else the first empty cell), along a line between the
// two. It hides while a drag is on and comes back 0.55 s after it ends; the
// first popup (opened or closed) ends it for good.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/tutorial/TutorialHand.h"

namespace mk {

class PlacementTutorialManager : public eng::Component {
 public:
  static constexpr float kStartWait = 0.55f;
  static constexpr float kFindStep = 0.05f;
  static constexpr float kLineWait = 0.5f;
  static constexpr float kMoveSeconds = 1.f;
  static constexpr float kAtTargetWait = 1.5f;
  static constexpr float kAtStartWait = 0.75f;

  eng::Ref<TutorialHand> hand;

  // Points, events, active, the hand loop.
  void Start() override;
  void OnDisable() override;

  // Both points back to zero (a slot refilled: the next wait finds them again).
  void PosClear();
  // Chooses the start (an offer) and end (its best cell) points.
  void CheckCells();

  eng::Vec3 StartPoint() const { return _startPoint; }
  eng::Vec3 EndPoint() const { return _endPoint; }
  bool IsActive() const { return _isActive; }

 private:
  void InputControl(bool touching);
  void TutorialControl();
  void PlayAnim();
  void AnimEnd();
  bool HasStartPoint() const;
  eng::Routine FindUnit();
  eng::Routine AnimIe();

  eng::Vec3 _startPoint{0.f};
  eng::Vec3 _endPoint{0.f};
  bool _input = false;
  bool _isActive = false;
  eng::Subscription _touching, _refreshed, _popup;
};

}  // namespace mk
