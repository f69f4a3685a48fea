// Whether the debug panel shows. F1 toggles it; an option that moves the game
// on (NextLevel) hides it so the designer sees the result.
#pragma once

namespace eng {

class DebugPanelState {
 public:
  // The state the game and the panel share.
  static DebugPanelState& Shared();

  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }
  void Show() { _visible = true; }
  void Hide() { _visible = false; }
  // Flips visibility; answers the new state.
  bool Toggle() { return _visible = !_visible; }

 private:
  bool _visible = false;
};

}  // namespace eng
