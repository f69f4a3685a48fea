// The refill yard's tutorial: a hand drags a board unit onto an equal one
// where either borders blocks (so the merge breaks them), or, when no such
// pair stands on the board, taps the refill tag. It starts a second after the
// level's first frame, hides while a drag is on, starts over when the drag
// ends or a refill has landed, aims anew whenever a cell changes, and the
// first popup (opened or closed) ends it for good.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/tutorial/TutorialHand.h"

namespace mk {

class ReuseTutorialManager : public eng::Component {
 public:
  static constexpr const char* kRefillButtonName = "RefillPriceTag";  // the level's refill tag
  static constexpr float kStartDelay = 1.f;
  static constexpr float kMoveSeconds = 1.f;
  static constexpr float kAtTargetWait = 1.5f;
  static constexpr float kAtStartWait = 0.75f;

  eng::Ref<TutorialHand> hand;
  eng::Ref<eng::GameObject> refillButton;

  void Start() override;
  void OnDisable() override;

  // The first equal pair next to blocks (from the unit away from the blocks to
  // the one beside them), else a tap on the refill tag.
  void CheckCells();

  eng::Vec3 StartPoint() const { return _startPoint; }
  eng::Vec3 EndPoint() const { return _endPoint; }
  bool IsActive() const { return _isActive; }

 private:
  eng::Routine StartAnim();
  eng::Routine AnimIe();
  void PlayAnim();
  void AnimEnd();
  void PosClear();
  void InputControl(bool touching);
  void Refilled();
  void TutorialControl();

  eng::Vec3 _startPoint{0.f};
  eng::Vec3 _endPoint{0.f};
  bool _input = false;
  bool _isActive = false;
  eng::Subscription _refill, _cells, _touching, _popup;
};

}  // namespace mk
