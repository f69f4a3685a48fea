// A price tag standing by the board that buys something when pressed: the
// card ("Refill", coin, "10"), its button, and the shake when the balance is
// too low. The owner adds what a purchase does to the tag's buyEvent.
//   parameters: "item" (the currency, default "Coin"), "price"
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"

namespace mk {

class CanBuyControl;

// Builds the tag on `root` (call inside a BuildScope); the press calls `Buy` unless `onPress` is given.
CanBuyControl* BuildBuyTag(eng::GameObject* root, const char* title, const eng::Json& parameters,
                           int defaultPrice, std::function<void()> onPress = {});

}  // namespace mk
