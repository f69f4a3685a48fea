// What the board tutorials share: the gesture's two points, the hand that
// drags from one to the other again and again, and how the player stops it
// (hidden while a drag is on, started over when it ends) or ends it for good
// (the first popup, opened or closed). Each tutorial aims the points its own
// way and brings the hand in its own way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/tutorial/TutorialHand.h"

namespace mk {

class HandTutorial : public eng::Component {
 public:
  static constexpr float kMoveSeconds = 1.f;
  static constexpr float kAtTargetWait = 1.5f;
  static constexpr float kAtStartWait = 0.75f;

  eng::Ref<TutorialHand> hand;

  void OnDisable() override;

  // Both points back to zero, and the line with them.
  void PosClear();
  // Chooses the start and end points.
  virtual void CheckCells() = 0;

  eng::Vec3 StartPoint() const { return _startPoint; }
  eng::Vec3 EndPoint() const { return _endPoint; }
  bool IsActive() const { return _isActive; }

 protected:
  // Hears the drags and the popups from now on, and starts the hand.
  void Begin();
  // Brings the hand onto the start point (and the line on).
  virtual eng::Routine ShowHand(TutorialHand& h) = 0;
  // Aims the points again before each stroke.
  virtual eng::Routine Aim() = 0;

  void PlayAnim();
  void AnimEnd();
  void InputControl(bool touching);
  void TutorialControl();

  eng::Vec3 _startPoint{0.f};
  eng::Vec3 _endPoint{0.f};
  bool _input = false;
  bool _isActive = false;

 private:
  eng::Routine AnimIe();

  eng::Subscription _touching, _popup;
};

}  // namespace mk
