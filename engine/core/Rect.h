// An axis-aligned rectangle: X, Y is its bottom-left corner.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct Rect {
  float X = 0.f;
  float Y = 0.f;
  float Width = 0.f;
  float Height = 0.f;

  float XMax() const { return X + Width; }
  float YMax() const { return Y + Height; }
  Vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
  Vec2 Size() const { return {Width, Height}; }
  // Edges on the min side count as inside, on the max side as outside.
  bool Contains(const Vec2& p) const { return p.x >= X && p.x < XMax() && p.y >= Y && p.y < YMax(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace eng
