// A level mode's drop decision; registers itself with UnitDropManager on its first frame.
#pragma once

#include "engine/core/Component.h"

namespace mk {

class Unit;

class DropRules : public eng::Component {
 public:
  void Start() override;
  virtual bool CanDrop(Unit* unit) {
    (void)unit;
    return false;
  }
  virtual bool Drop(Unit* unit) {
    (void)unit;
    return false;
  }
};

}  // namespace mk
