// The game's two scenes and their build indices.
#pragma once

namespace eng {
class SceneManager;
}

namespace mk {

inline constexpr const char* kStartSceneName = "Start";
inline constexpr const char* kGameSceneName = "Game";
inline constexpr int kStartSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

// Registers "Start" and "Game" as build indices 0 and 1 (call before any other scene).
void RegisterGameScenes(eng::SceneManager& scenes);

}  // namespace mk
