// The game scene's timed events: the manager that ticks every event in the
// content, and the head-up tab of the first one still to run.
#pragma once

namespace eng {
class RectTransform;
}

namespace mk {

void AddTimedEventParts(eng::RectTransform* canvas);

}  // namespace mk
