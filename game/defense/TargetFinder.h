// Collects the units of a target layer that come into range, in arrival
// order, and hands the first one still there to its attack managers.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/IdIndexMap.h"
#include "engine/physics/SphereCollider.h"

namespace mk {

class Unit;
class UnitAttackManager;

class TargetFinder : public eng::Component {
 public:
  std::vector<eng::Ref<UnitAttackManager>> AttackManagers;
  int TargetLayer = 0;

  void SetTargetLayer(int layer) { TargetLayer = layer; }
  void SetAttackManager(UnitAttackManager* manager);
  virtual void FinderControl(bool stat) { (void)stat; }
  virtual void SetAttackRadius(float newRadius) { (void)newRadius; }
  // Appends the unit and follows its death.
  void AddTarget(Unit* unit);
  // Stops following the unit and drops it; an empty unit is ignored.
  virtual void RemoveTarget(Unit* oldTarget);
  int TargetCount() const { return static_cast<int>(targets.size() - _removed); }
  Unit* FirstTarget() const;

 protected:
  // The first target still there becomes every manager's target.
  void TargetControl();
  virtual void ShowRange(bool shown) { (void)shown; }

 private:
  struct Tracked {
    eng::Ref<Unit> unit;  // empty once removed
    eng::Subscription death;
  };
  void Forget();
  void Sweep();

  // In arrival order. A range holds hundreds of enemies that come and go every
  // step, so a removed entry is only emptied, skipped from the front, and
  // swept out once empties are half the list; `_at` finds a unit's entry.
  std::vector<Tracked> targets;
  eng::IdIndexMap _at;
  std::size_t _front = 0;    // entries before it are all removed
  std::size_t _removed = 0;  // emptied entries
};

// The finder on a trigger sphere of the attack range, with an optional range disc.
class TargetFinderWithCollider : public TargetFinder {
 public:
  eng::Ref<eng::GameObject> rangeSprite;  // drawn at the range's size; optional
  eng::Ref<eng::SphereCollider> finderCollider;

  void Awake() override;
  void FinderControl(bool stat) override;
  void SetAttackRadius(float newRadius) override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  bool RangeShown() const { return rangeSprite && rangeSprite->ActiveSelf(); }

 protected:
  void ShowRange(bool shown) override;
};

}  // namespace mk
