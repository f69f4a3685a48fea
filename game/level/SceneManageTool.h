// Moves between game scenes; every data asset is read again from its file
// right after the new scene is asked for.
#pragma once

#include <string>

#include "engine/core/SingleInstance.h"

namespace mk {

class SceneManageTool : public eng::SingleInstance<SceneManageTool> {
 public:
  // Loads the scene called `scene` at the end of the frame; reads only saves not read yet.
  void OpenScene(const std::string& scene);
  // Loads the current scene again (by build index); reads only saves not read yet.
  void RestartScene();
  // Loads scene `sceneId` in the background, added to the current one.
  void OpenMultipleScene(int sceneId);
};

}  // namespace mk
