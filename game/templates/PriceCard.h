// The little cream card that stands beside a board feature in the world,
// turned to the camera: a title over an item's icon and an amount ("Refill",
// coin, "10"; "Sell", coin, "+2").
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mk {

struct PriceCard {
  eng::RectTransform* canvas = nullptr;  // the world canvas on `root`
  eng::RectTransform* face = nullptr;    // the card itself
  eng::Image* icon = nullptr;            // the item's picture, for the owner to set
  eng::Text* amount = nullptr;           // the amount, for the owner to write
};

// Builds the card on `root`, standing at its place (call inside a BuildScope).
PriceCard BuildPriceCard(eng::GameObject* root, const char* title);

}  // namespace mk
