// Creates a copy of a template where this object stands (a purchase's reaction).
#pragma once

#include "engine/core/Component.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

class CanBuyCreate : public eng::Component {
 public:
  ObjectTemplateRef prefab;

  void Create();
};

}  // namespace mk
