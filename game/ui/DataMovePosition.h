// Marks a counter on screen as the place reward icons of one kind fly to.
#pragma once

#include "engine/core/Component.h"
#include "game/economy/DataMove.h"

namespace mk {

class DataMovePosition : public eng::Component {
 public:
  DataMove dataMove;  // rewardMovePosition defaults to this object

  // Registers when a kind is set.
  void Start() override;
  // Points the counter at `prefabData` and registers it now.
  void Set(const PrefabData* prefabData);

 private:
  void Register();
};

}  // namespace mk
