// A level feature that grants a random booster after every 30 broken blocks
// and lets the player buy one in between. The count of broken blocks is kept
// in a data value, so it carries over between levels and runs of the app; it
// stands still while a granted booster waits at the spawn point.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/rules/GridState.h"
#include "game/units/Unit.h"

namespace mk {

class BaseData;
class CanBuyControl;
class PrefabDataPackSO;

class RandomBoosterSpawnAction : public eng::Component {
 public:
  static constexpr int BoosterSpawnAmount = 30;  // broken blocks per granted booster

  ObjectTemplateRef spawnParticle;  // effect at the spawn point on a grant; may be empty
  const PrefabDataPackSO* boosterPack = nullptr;
  eng::Ref<eng::GameObject> spawnPos;     // where the granted booster waits
  BaseData* randomBoosterData = nullptr;  // broken blocks so far, as decimal text; owned by the content
  struct UiElements {
    eng::Ref<eng::Text> remainingCountTmp;  // blocks still to break
  } uiElements;
  eng::Ref<CanBuyControl> canBuyControl;  // the buy-a-booster button

  void Start() override;
  void OnDestroy() override { _cellsUpdated.Reset(); }

  // Grants a random booster of the pack at the spawn point.
  void CreateBooster();
  // The buy button: pays and grants, unless a granted booster is still waiting.
  void BuyRandomBooster();

  Unit* WaitingBooster() const { return _boosterUnit.Get(); }
  int Counter() const;

 private:
  void Count(GridState previous, GridState now);
  void Check();
  void Used(Unit* booster);

  eng::Ref<Unit> _boosterUnit;
  eng::Subscription _cellsUpdated;
  eng::Subscription _moveStart;
};

}  // namespace mk
