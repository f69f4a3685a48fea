// The "Start" scene (build index 0): a farm backdrop, the title and a
// loading bar that loads the game scene.
#pragma once

namespace mk {

// Builds the start scene's objects into the scene being loaded.
void BuildStartScene();

}  // namespace mk
