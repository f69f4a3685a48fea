/*
 * Lets the base label update only while the debug options exist and show it.
 */
#include "game/debug/FpsDisplay.h"

#include "game/debug/DebugOptions.h"

namespace mk {

void FpsDisplay::Update() {
  const DebugOptions* options = DebugOptions::Current();
  if (options && options->FpsShown()) FrameRateDisplay::Update();
}

}  // namespace mk
