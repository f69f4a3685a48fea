/*
 * Registers the start scene and then the game scene, each as a callback that builds it, and gives
 * the game scene preparation steps to run while it loads.
 */
#include "game/scenes/GameScenes.h"

#include <cassert>

#include "engine/core/SceneManager.h"
#include "game/data/TemplateRegistry.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/StartScene.h"
#include "game/templates/VisualModel.h"

namespace mk {

void RegisterGameScenes(eng::SceneManager& scenes) {
  // Register returns the index it assigned. Only the assert below reads it, so the attribute keeps
  // builds without asserts free of unused-variable warnings.
  [[maybe_unused]] const int start = scenes.Register(kStartSceneName, [](eng::Scene&) { BuildStartScene(); });
  // The start scene's bar shows these preparations while the game scene loads.
  [[maybe_unused]] const int game = scenes.Register(
      kGameSceneName, [](eng::Scene&) { BuildGameScene(); },
      {[] { TemplateRegistry::Shared(); },
       [] {
         // The returned meshes are dropped: the point is to have each shape asked for during
         // loading. The list is written out by hand, so a new VisualShape is not prepared until it
         // is added here.
         for (VisualShape shape : {VisualShape::Box, VisualShape::RoundedBox, VisualShape::Sphere,
                                   VisualShape::Cylinder, VisualShape::Cone, VisualShape::Capsule})
           ShapeMesh(shape);
       }});
  assert(start == kStartSceneIndex && game == kGameSceneIndex &&
         "RegisterGameScenes must run first, on a fresh SceneManager, so Start is 0 and Game is 1");
}

}  // namespace mk
