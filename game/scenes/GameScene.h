// The "Game" scene (build index 1), where every level plays: the camera rig,
// light and ground, the board parent, the UI canvas, then the managers and
// screens of its manifest (GameSceneManifest.h).
#pragma once

namespace eng {
class Camera;
class GameObject;
class RectTransform;
}  // namespace eng

namespace mk {

// What the builder made, for the manifest's entries to hang their objects on.
struct GameSceneObjects {
  eng::GameObject* cameraRig = nullptr;  // follows the board as rows leave play
  eng::Camera* camera = nullptr;         // tagged "MainCamera", a child of the rig
  eng::GameObject* grid = nullptr;       // "Grid": the board's parent, at the origin
  eng::RectTransform* canvas = nullptr;  // the screen canvas (1080 x 1920 reference)
};

// Builds the game scene into the scene being loaded, its manifest last.
GameSceneObjects BuildGameScene();

}  // namespace mk
