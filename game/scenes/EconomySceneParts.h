// The game scene's economy: the currency manager and the collectable maker,
// whose flying icons draw over every screen.
#pragma once

namespace mk {

struct GameSceneObjects;

// Adds both; call after the screens are built so the icons' layer is the canvas's last.
void AddEconomySceneParts(const GameSceneObjects& made);

}  // namespace mk
