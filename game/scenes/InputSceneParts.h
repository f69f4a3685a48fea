// The pointer input of every game scene: one DragAndDropManager picking on
// "DragAndDropObject" and dragging over "DragAndDropArea".
#pragma once

namespace mk {

struct GameSceneObjects;

// Adds the input manager to a game scene being built (after its camera).
void AddInputSceneParts(const GameSceneObjects& made);

}  // namespace mk
