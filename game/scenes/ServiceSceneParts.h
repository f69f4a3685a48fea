// The game scene's reporters and tools, as manifest entries: the analytics
// reporter with the two SDK starts, and the debug mode, the content watcher
// and the frame-time label.
#pragma once

namespace mk {

struct GameSceneObjects;

void AddAnalyticsServices(const GameSceneObjects& made);
void AddDebugTools(const GameSceneObjects& made);

}  // namespace mk
