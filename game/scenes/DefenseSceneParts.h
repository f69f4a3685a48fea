// The game scene's tower-defence managers and screens: the wave manager, the
// slot controller, the wave screens and the wave line of the head-up frame.
// Merge levels leave them idle and hidden.
#pragma once

namespace mk {

struct GameSceneObjects;

// The wave manager and the slot controller, bound to their data values.
void AddDefenseSceneManagers(const GameSceneObjects& made);
// The wave screens and the wave line on the scene's canvas.
void AddDefenseSceneUi(const GameSceneObjects& made);

}  // namespace mk
