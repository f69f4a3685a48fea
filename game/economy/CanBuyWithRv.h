// A price tag that offers something else (a video, in the design) in place of
// its buy visual while the balance is below the price.
#pragma once

#include "game/economy/CanBuyControl.h"

namespace mk {

class CanBuyWithRv : public CanBuyControl {
 public:
  struct RvElements {
    eng::Ref<eng::GameObject> canvas;
    eng::Ref<eng::GameObject> rvWatchState;  // shown while the price cannot be paid
  };
  RvElements rvElements;

  // Buy visual exactly when the price can be paid; the other one otherwise.
  void OnEventRaised() override;
};

}  // namespace mk
