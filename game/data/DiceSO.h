// A dice kind.
#pragma once

#include <string>

#include "game/data/ObjectTemplateRef.h"

namespace mk {

class DiceSO {
 public:
  explicit DiceSO(std::string name) : _name(std::move(name)) {}
  DiceSO(const DiceSO&) = delete;
  DiceSO& operator=(const DiceSO&) = delete;

  const std::string& Name() const { return _name; }

  ObjectTemplateRef dicePrefab;

 private:
  std::string _name;
};

}  // namespace mk
