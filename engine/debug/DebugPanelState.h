// Whether the debug panel shows. F1 toggles it; an option that moves the game
// on (NextLevel) hides it so the designer sees the result.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

  // Lines the panel shows under its buttons until replaced (a content reload's errors).
  const std::vector<std::string>& Messages() const { return _messages; }
  void SetMessages(std::vector<std::string> lines) { _messages = std::move(lines); }

 private:
  bool _visible = false;
  std::vector<std::string> _messages;
};

}  // namespace eng
