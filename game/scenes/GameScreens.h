// The game scene's screens: the head-up frame and the level screens, built
// on the scene's canvas after the UiManager (see GameSceneManifest).
#pragma once

namespace mk {

struct GameSceneObjects;

// Builds the head-up frame and the level screens on the scene's canvas.
void AddGameSceneScreens(const GameSceneObjects& made);

}  // namespace mk
