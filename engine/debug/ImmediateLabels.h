// Text drawn over the game for one frame only: any component may add labels
// during its update (the frame-rate display does), the debug panel draws them
// after the frame and clears the list. Labels from an earlier frame never
// show, so a run without a panel does not pile them up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenRect.h"

namespace eng {

struct ImmediateLabel {
  std::string Text;
  ScreenRect Rect;    // pixels from the top-left of the drawable
  int FontSize = 16;  // pixels
  Vec4 Color{1.f};    // straight RGBA
};

class ImmediateLabels {
 public:
  // The list the game and the panel share.
  static ImmediateLabels& Shared();

  // Queues a label for this frame (drops any left from an earlier frame).
  void Add(ImmediateLabel label);
  // This frame's labels in the order added; empty once the frame has moved on.
  std::span<const ImmediateLabel> Labels() const;
  // Called once the labels are drawn.
  void Clear();

  // Drawable size in pixels, kept by whoever draws (0 until then).
  Vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(Vec2 size) { _screenSize = size; }

 private:
  // Frame number of the current engine, or 0 with no engine.
  static std::int64_t CurrentFrame();

  std::vector<ImmediateLabel> _labels;
  std::int64_t _frame = 0;
  Vec2 _screenSize{0.f};
};

}  // namespace eng
