// The game scene's screen framework: the UiManager and the head-up frame.
#pragma once

namespace mk {

struct GameSceneObjects;

// Adds the UiManager and builds the head-up frame on the scene's canvas.
void AddGameSceneUi(const GameSceneObjects& made);

}  // namespace mk
