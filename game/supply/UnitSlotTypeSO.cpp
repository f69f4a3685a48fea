/*
 * Chooses what each slot of a row offers. GetUnlockedTypeSettings builds a pool from the kinds the
 * progress value has unlocked, and GetSpawnPos draws from that pool once per slot. The pool is
 * rolled anew on each call, so two fills at the same progress can differ.
 */
#include "game/supply/UnitSlotTypeSO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"

namespace mk {

const std::vector<UnitSlotTypeSO::TypeSettings>& UnitSlotTypeSO::SettingsOf(Types type) const {
  switch (type) {
    case Types::Medium:
      return mediumTypeSettings;
    case Types::Heavy:
      return heavyTypeSettings;
    case Types::Extreme:
      return extremeTypeSettings;
    case Types::Basic:
      break;
  }
  return basicTypeSettings;
}

std::vector<UnitSlotTypeSO::TypeSettings> UnitSlotTypeSO::GetUnlockedTypeSettings() const {
  // Without a rule the value is 0, so only entries with a threshold of 0 or less apply.
  const int unlockValue = unlockRule ? MathFormulas::GetIntFromString(unlockRule->parameters.Value) : 0;
  std::vector<TypeUnlock> kept;
  // An exact duplicate is dropped, so it gets no second roll; entries of one kind that differ in
  // threshold or luck both stay.
  for (const TypeUnlock& entry : typeUnlocks)
    if (entry.unlock <= unlockValue && std::find(kept.begin(), kept.end(), entry) == kept.end())
      kept.push_back(entry);

  std::vector<TypeSettings> pool;
  for (const TypeUnlock& entry : kept) {
    const std::vector<TypeSettings>& settings = SettingsOf(entry.type);
    // Each setting rolls for itself: four heavy settings at luck 50 bring two into the pool on
    // average.
    for (const TypeSettings& setting : settings)
      if (entry.type == Types::Basic || MathFormulas::LuckCalc(static_cast<float>(entry.luck)))
        pool.push_back(setting);
  }
  return pool;
}

std::vector<UnitSlotTypeSO::TypeSettings> UnitSlotTypeSO::GetSpawnPos(int amount) const {
  const std::vector<TypeSettings> pool = GetUnlockedTypeSettings();
  std::vector<TypeSettings> out;
  if (pool.empty()) {
    // Offering nothing would stall the row for good; a single unit per slot keeps play going.
    eng::Log::Error(
        "UnitSlotTypeSO '" + _name +
        "': nothing unlocked at this progress; add a Basic entry with unlock 0 and a basic setting");
    out.resize(static_cast<std::size_t>(std::max(amount, 0)));
    return out;
  }
  // Draws do not use up the pool, so a pool of two settings must repeat one over three slots.
  for (int i = 0; i < amount; ++i)
    out.push_back(pool[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(pool.size())))]);
  return out;
}

}  // namespace mk
