// A 3D collectable: the model of a reward's kind that rises out of the
// world, bobs and spins, and once collected turns into a UI collectable
// flying to the kind's counter.
#pragma once

#include "engine/core/Event.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/EventData.h"

namespace mk {

class ICollectable {
 public:
  virtual ~ICollectable() = default;
  virtual void Collect() = 0;
};

class Collectable : public eng::Component, public ICollectable {
 public:
  eng::Ref<eng::GameObject> iconParent;   // holds the kind's model; bobs, spins and punches
  eng::Ref<eng::GameObject> stashParent;  // where the template's own children under iconParent go
  std::shared_ptr<EventData> collectableData;
  int amount = 0;
  float modelScale = 1.f;  // the kind's model is made at this size

  // Puts the template's own model away.
  void Awake() override;
  // Gone before it was collected: the amount is still credited.
  void OnDestroy() override;
  // The amount is credited before the quit-time save instead (JsonManager::QuitSaving).
  void OnEnable() override;
  void OnDisable() override { _quitting.Reset(); }
  // Keeps the record and shows its kind's model.
  void SetData(std::shared_ptr<EventData> newCollectableData);
  void SetAmount(int value) { amount = value; }
  void Collect() override { GiveReward(); }
  // For an animation event: the base hand-over at once.
  void AnimationEnd() { Collectable::GiveReward(); }

  virtual void Activate() {}
  // Hands the amount to a UI collectable at this place and goes.
  virtual void GiveReward();

 private:
  eng::Subscription _quitting;
};

}  // namespace mk
