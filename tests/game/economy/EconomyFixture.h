// A currency for the economy tests: the Coin item with its balance.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/UiPrefabData.h"

namespace mk::test {

// Ties a currency item to its stored balance. The item points at the balance member of the same
// object, so a copy's item would still point at the original's balance.
struct Coins {
  DataSO balance{"Coin", DataValueTypes::Int};
  UiPrefabData coin{"Coin"};

  explicit Coins(int start = 0) {
    coin.baseData = &balance;
    coin.icon = "Coin";
    coin.meshPrefab.name = "ItemModel";
    coin.visual.shape = VisualShape::Cylinder;
    coin.visual.size = {0.5f, 0.08f, 0.5f};
    balance.parameters.Value = std::to_string(start);
  }
  int Balance() const { return MathFormulas::GetIntFromString(balance.parameters.Value); }
  // The event points at coin and must not outlive this object. Nothing is credited here.
  EventData Amount(int value, bool show = false) {
    EventData d;
    d.prefabData = &coin;
    d.value = value;
    d.show = show;
    return d;
  }
};

}  // namespace mk::test
