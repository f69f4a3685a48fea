// A dice on the table: its model and the signal that it has come to rest.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace mk {

class Dice : public eng::Component {
 public:
  // For a roll that lands; no dice rolls yet, so nothing raises it.
  eng::Event<Dice*> TouchTheGround;
};

}  // namespace mk
