// The UI collectable the game uses: it takes its counter's size, shrinks from
// twice that when it comes from the world, flies to the counter and credits
// its amount there.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CollectableForUi.h"

namespace mk {

class DefaultCollectableUi : public CollectableForUi {
 public:
  eng::Ref<eng::RectTransform> myRectTransform;

  void Awake() override;
  void Activate(bool doScale) override;

 private:
  // Credits the amount and goes.
  void Arrive();
  // The amount is set right after Activate; with no counter it still lands, a frame later.
  eng::Routine ArriveIe();
};

// `target`'s pivot in the local space of `parent` (both on the same canvas).
eng::Vec3 PivotInParent(eng::RectTransform& target, eng::RectTransform& parent);

}  // namespace mk
