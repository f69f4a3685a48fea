// The showcase's screen: a title bar with a coin counter, and a panel with a
// button that bursts sparkles and a slider for the play speed.
#pragma once

#include <functional>

namespace mk {

void BuildShowcaseUi(std::function<void()> onBurst);

}  // namespace mk
