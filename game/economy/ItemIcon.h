// How screens draw an item's icon: its named sheet picture tinted in the
// item's colour (the sheet's shapes are white), or the picture drawn from its
// model, untinted.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace mk {

class PrefabData;

struct ItemIcon {
  std::string sprite;
  eng::Vec4 color{1.f};
};

// The entry's icon, drawn into the shared sheet on first use.
ItemIcon IconOf(const PrefabData& entry);

}  // namespace mk
