/*
 * Picks the drag offset from the pointer source that the current input reports.
 */
#include "game/input/PointerHold.h"

#include "engine/input/Input.h"

namespace mk {

eng::Vec3 PointerHold::Current() { return OffsetFor(eng::Input::Current().Source()); }

}  // namespace mk
