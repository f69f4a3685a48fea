// The popup signal: set while a popup is open; input, dragging, spawning and
// walking stop while it is, so it doubles as the game-wide pause.
#pragma once

#include "engine/core/Event.h"

namespace mk {

struct UIEvents {
  // Raised with the new state each time the signal is set, even to the same value.
  static inline eng::Event<bool> PopupActive;
  // The state last raised.
  static inline bool IsPopupActive = false;

  // Sets the signal and tells every listener.
  static void OnPopupActive(bool active) {
    IsPopupActive = active;
    PopupActive.Raise(active);
  }
  // The same; the name screens and level steps use.
  static void OnOnPopupActive(bool obj) { OnPopupActive(obj); }
};

}  // namespace mk
