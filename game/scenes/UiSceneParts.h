// The game scene's screen framework: the UiManager, the head-up frame and the level screens.
#pragma once

namespace mk {

struct GameSceneObjects;

// Adds the UiManager and builds the head-up frame and the level screens on the scene's canvas.
void AddGameSceneUi(const GameSceneObjects& made);

}  // namespace mk
