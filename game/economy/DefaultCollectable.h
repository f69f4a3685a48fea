// The collectable the game uses: it rises out of the world with a spring,
// bobs and spins, and when collected flips and punches before its icon
// takes over. With autoCollect it collects itself shortly after it appears.
#pragma once

#include "engine/routine/Routine.h"
#include "game/economy/Collectable.h"

namespace mk {

class DefaultCollectable : public Collectable {
 public:
  float rotateSpeed = 1.f;  // degrees per second about the vertical axis
  bool autoCollect = false;

  void Activate() override;
  // Once; later calls do nothing.
  void GiveReward() override;
  void Update() override;

  bool IsCollected() const { return _isCollected; }

 private:
  eng::Routine ActivateIe();
  eng::Routine AutoCollectIe();

  bool _isCollected = false;
};

}  // namespace mk
