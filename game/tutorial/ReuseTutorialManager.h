// The refill yard's tutorial: a hand drags a board unit onto an equal one
// where either borders blocks (so the merge breaks them), or, when no such
// pair stands on the board, taps the refill tag. It starts a second after the
// level's first frame, hides while a drag is on, starts over when the drag
// ends or a refill has landed, aims anew whenever a cell changes, and the
// first popup (opened or closed) ends it for good.
#pragma once

#include "engine/core/Event.h"
#include "game/tutorial/HandTutorial.h"

namespace mk {

class ReuseTutorialManager : public HandTutorial {
 public:
  static constexpr const char* kRefillButtonName = "RefillPriceTag";  // the level's refill tag
  static constexpr float kStartDelay = 1.f;

  eng::Ref<eng::GameObject> refillButton;

  void Start() override;
  void OnDisable() override;

  // The first equal pair next to blocks (from the unit away from the blocks to
  // the one beside them), else a tap on the refill tag.
  void CheckCells() override;

 private:
  eng::Routine StartAnim();
  eng::Routine ShowHand(TutorialHand& h) override;
  eng::Routine Aim() override;
  void Refilled();

  eng::Subscription _refill, _cells;
};

}  // namespace mk
