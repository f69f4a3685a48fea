/*
 * Turns an enemy entering the base's trigger into lost health, a removed animal and a dead enemy,
 * and fails the level when health runs out. The health lives in baseDataSO, not here.
 */
#include "game/defense/BaseDamage.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/defense/DamageableUnit.h"
#include "game/defense/FarmManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/FrameAlert.h"

namespace mk {

void BaseDamage::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& object = other.GetGameObject();
  if (object.Layer() != targetLayer) return;
  IDamageable* receiver = FindDamageable(object);
  if (!receiver || receiver->IsDeath()) return;
  RemoveData();
  receiver->Kill();
}

void BaseDamage::RemoveData() {
  if (_isDeath) return;
  eng::Time::SetTimeScale(1.f);
  FarmManager::Instance()->RemoveAnimal();
  // The loss is passed as a negative whole number: a damage of 2.7 gives "-2".
  if (baseDataSO) baseDataSO->SetUpdate(std::to_string(-static_cast<int>(std::trunc(_baseDamage))));
  FrameAlert::Instance()->Activate(1.f);
  // The flag is set before LevelFail, so later calls return at the top. Without baseDataSO, Health
  // is 0 and the first enemy ends the level.
  if (Health() <= 0) {
    _isDeath = true;
    LevelManager::Instance()->LevelFail();
  }
}

int BaseDamage::Health() const {
  return baseDataSO ? MathFormulas::GetIntFromString(baseDataSO->parameters.Value) : 0;
}

}  // namespace mk
