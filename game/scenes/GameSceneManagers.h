// The managers every game scene holds: saves, board, units, level building
// and progression, feedback, confetti and the camera follow. Added to the
// game scene's parts once; they read the content loaded at start-up.
#pragma once

namespace mk {

struct GameSceneObjects;

// Adds the managers to a game scene being built (GameContent must be loaded).
void AddGameSceneManagers(const GameSceneObjects& made);
// Puts AddGameSceneManagers in GameSceneParts once.
void InstallGameSceneManagers();

}  // namespace mk
