// The head-up tab of a running timed event, at the bottom of the screen under
// the trays: a clock, the event's title, its time left ("23h 59m 59s") and a
// bar that empties as it runs. Not built for an event that has already ended.
#pragma once

namespace eng {
class RectTransform;
}

namespace mk {

class TimeDataSO;
class TimeWriter;

// Builds the tab in the canvas's safe area; null (nothing built) when there is no event or it has ended.
TimeWriter* BuildTimedEventTab(eng::RectTransform* canvas, TimeDataSO* event);

}  // namespace mk
