// The game scene's reporters and tools: the analytics reporter and the two
// SDK starts, the debug mode, the content watcher and the frame-time label.
#pragma once

namespace mk {

struct GameSceneObjects;

void AddServiceSceneParts(const GameSceneObjects& made);

}  // namespace mk
