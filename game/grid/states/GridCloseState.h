// The closed cover of a cell. It shows 0.3 s after being switched on, unless
// it was switched off in between.
#pragma once

#include "engine/routine/Routine.h"
#include "game/grid/GridStateManager.h"

namespace mk {

class GridCloseState : public GridStateManager {
 public:
  eng::Ref<eng::GameObject> animParent;  // the cover

  // After 0.3 s, if still on: shows the cover and grows it to 1 in 0.1 s.
  void ActivateState() override;
  // Shrinks the cover to 0 in 0.1 s, then hides it.
  void DisableState() override;
  bool IsActive() const { return _isActive; }

 private:
  eng::Routine AppearIe();

  bool _isActive = false;
};

}  // namespace mk
