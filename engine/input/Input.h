// (placeholder until the input module lands)
#pragma once
namespace eng {
class Input {
 public:
  void BeginFrame();
};
}  // namespace eng
