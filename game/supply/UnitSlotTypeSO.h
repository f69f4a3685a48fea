// The slot kinds a placement row can offer (a single unit or the shape of a
// pack) and from which progress value each kind is unlocked, with its chance.
#pragma once

#include <string>
#include <vector>

#include "game/supply/UnitPackPositions.h"

namespace mk {

class BaseData;

class UnitSlotTypeSO {
 public:
  enum class Types { Basic = 0, Medium = 1, Heavy = 2, Extreme = 3 };

  // 0 or 1 positions: a single unit; 2 or more: a pack with a unit on each.
  struct TypeSettings {
    std::vector<UnitPackPositions> unitPackPositions;
    bool operator==(const TypeSettings&) const = default;
  };
  struct TypeUnlock {
    Types type = Types::Basic;
    int unlock = 0;  // lowest unlock value at which it applies
    int luck = 0;    // percent chance that each setting of the kind enters a fill's pool
    bool operator==(const TypeUnlock&) const = default;
  };

  explicit UnitSlotTypeSO(std::string name) : _name(std::move(name)) {}
  UnitSlotTypeSO(const UnitSlotTypeSO&) = delete;
  UnitSlotTypeSO& operator=(const UnitSlotTypeSO&) = delete;
  const std::string& Name() const { return _name; }

  std::vector<TypeSettings> basicTypeSettings, mediumTypeSettings, heavyTypeSettings, extremeTypeSettings;
  BaseData* unlockRule = nullptr;  // its Value, as an integer, is compared with the thresholds
  std::vector<TypeUnlock> typeUnlocks;

  // One setting per slot, all drawn from one pool built for this fill.
  std::vector<TypeSettings> GetSpawnPos(int amount) const;
  // The pool of one fill: unlocked kinds, each rolled against its luck (Basic always enters).
  std::vector<TypeSettings> GetUnlockedTypeSettings() const;
  // The settings array of a kind.
  const std::vector<TypeSettings>& SettingsOf(Types type) const;

 private:
  std::string _name;
};

}  // namespace mk
