// A rectangle in screen pixels: origin at the top-left, y grows down.
#pragma once

namespace eng {

struct ScreenRect {
  float X = 0.f;
  float Y = 0.f;
  float Width = 0.f;
  float Height = 0.f;

  float Right() const { return X + Width; }
  float Bottom() const { return Y + Height; }
};

}  // namespace eng
