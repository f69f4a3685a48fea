// The "Game" scene (build index 1), where every level plays: the camera rig,
// light and ground, the board parent, the UI canvas and the scene's managers.
// The level, board, unit and feedback code add theirs through GameSceneParts.
#pragma once

#include <functional>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class RectTransform;
}  // namespace eng

namespace mk {

// What the builder made, for the parts to hang their objects on.
struct GameSceneObjects {
  eng::GameObject* cameraRig = nullptr;  // follows the board as rows leave play
  eng::Camera* camera = nullptr;         // tagged "MainCamera", a child of the rig
  eng::GameObject* grid = nullptr;       // "Grid": the board's parent, at the origin
  eng::RectTransform* canvas = nullptr;  // the screen canvas (1080 x 1920 reference)
};

using GameScenePart = std::function<void(const GameSceneObjects&)>;

// Called in order at the end of every game scene build; each adds its managers.
std::vector<GameScenePart>& GameSceneParts();

// Builds the game scene into the scene being loaded, then runs GameSceneParts.
GameSceneObjects BuildGameScene();

}  // namespace mk
