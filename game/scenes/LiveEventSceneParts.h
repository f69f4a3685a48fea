// The game scene's timed events: the manager that ticks every event in the
// content, and the head-up tab of the first one still to run.
#pragma once

namespace eng {
class RectTransform;
}

namespace mk {

struct GameSceneObjects;

// The manifest's GameTimeManager, with every timed event of the content.
void AddGameTimeManager(const GameSceneObjects& made);
// The tab of the manager's first event that has not ended (none when all have), kept under the trays.
void BuildTimedEventTabs(eng::RectTransform* canvas);

}  // namespace mk
