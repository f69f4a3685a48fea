// A dice kind: a catalogue entry whose template is the dice's object.
#pragma once

#include <string>

#include "game/data/PrefabData.h"

namespace mk {

class DiceSO final : public PrefabData {
 public:
  explicit DiceSO(std::string name) : PrefabData(std::move(name)) {}

  ObjectTemplateRef dicePrefab;
};

}  // namespace mk
