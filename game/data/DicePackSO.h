// The dice a dice placement deals: the kinds, and the order they come in.
// The order is filled in play and kept on the asset, so it grows while the
// content is loaded (every level after the first deals from the same order).
#pragma once

#include <string>
#include <vector>

#include "game/data/PrefabData.h"

namespace mk {

class DicePackSO {
 public:
  explicit DicePackSO(std::string name) : _name(std::move(name)) {}
  DicePackSO(const DicePackSO&) = delete;
  DicePackSO& operator=(const DicePackSO&) = delete;

  const std::string& Name() const { return _name; }

  std::vector<const PrefabData*> selectedDices;  // the dice kinds (DiceSO entries)
  std::vector<const PrefabData*> diceOrder;      // the order dice are dealt in

 private:
  std::string _name;
};

}  // namespace mk
