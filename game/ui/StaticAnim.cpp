/*
 * Plays nothing: runs the end callback, if set, then idles one frame.
 */
#include "game/ui/StaticAnim.h"

#include "engine/routine/Waits.h"

namespace mk {

eng::Routine StaticAnim::ActionPlayIe(Callback endAction) {
  if (endAction) endAction();
  co_await eng::NextFrame();
}

}  // namespace mk
