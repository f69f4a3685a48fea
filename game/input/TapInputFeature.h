// A level mode feature for tap-to-move levels: the pointer may also pick the
// board's cells, so a tap on a cell can take a stack there.
#pragma once

#include "engine/core/Component.h"

namespace mk {

class TapInputFeature : public eng::Component {
 public:
  // Adds the cells' layer to the scene's pick mask.
  void Start() override;
};

}  // namespace mk
