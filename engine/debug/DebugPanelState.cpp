/*
 * Provides the one shared panel state, built on first use.
 */
#include "engine/debug/DebugPanelState.h"

namespace eng {

DebugPanelState& DebugPanelState::Shared() {
  static DebugPanelState shared;
  return shared;
}

}  // namespace eng
