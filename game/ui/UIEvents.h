// The popup signal: set while a popup is open; input, dragging, spawning and
// walking stop while it is, so it doubles as the game-wide pause.
#pragma once

#include "engine/core/Event.h"

namespace mk {

struct UIEvents {
  static inline eng::Event<bool> PopupActive;
  static inline bool IsPopupActive = false;

  static void OnPopupActive(bool active) {
    IsPopupActive = active;
    PopupActive.Raise(active);
  }
};

}  // namespace mk
