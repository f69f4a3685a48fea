// The first merge level's tutorial: a hand drags, again and again, from an
// offer in the slot row to the best cell for it (an equal unit beside blocks,
// else any equal unit, else the first empty cell), along a line between the
// two. It hides while a drag is on and comes back 0.55 s after it ends; the
// first popup (opened or closed) ends it for good.
#pragma once

#include "engine/core/Event.h"
#include "game/tutorial/HandTutorial.h"

namespace mk {

class PlacementTutorialManager : public HandTutorial {
 public:
  static constexpr float kStartWait = 0.55f;
  static constexpr float kFindStep = 0.05f;
  static constexpr float kLineWait = 0.5f;

  // Points, events, active, the hand loop.
  void Start() override;
  void OnDisable() override;

  // Chooses the start (an offer) and end (its best cell) points.
  void CheckCells() override;

 private:
  bool HasStartPoint() const;
  eng::Routine FindUnit();
  eng::Routine ShowHand(TutorialHand& h) override;
  eng::Routine Aim() override { return FindUnit(); }

  eng::Subscription _refreshed;
};

}  // namespace mk
