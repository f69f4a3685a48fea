// The bitmap that holds baked glyph images: one 8-bit coverage channel,
// power-of-two sides, packed in shelves. It doubles a side when full (up to a
// cap) and keeps every earlier image where it was, in pixels; uvs move, so
// anything holding uvs re-reads them when Version() changes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A pixel rectangle; x grows right, y grows down from the bitmap's first row.
struct AtlasRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

class GlyphAtlas {
 public:
  // Sides are rounded up to powers of two; `padding` clear pixels keep neighbours from bleeding.
  explicit GlyphAtlas(int width = 256, int height = 256, int maxSide = 4096, int padding = 1);

  int Width() const { return _width; }
  int Height() const { return _height; }
  int MaxSide() const { return _maxSide; }
  // Rows top to bottom, Width() bytes each: upload as stored (uv (0,0) is the first byte).
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  // Moves on with every change of pixels or size, so the renderer knows to upload again.
  std::uint32_t Version() const { return _version; }

  // Room for a w x h image, growing the bitmap if needed; nothing once even the largest is full.
  std::optional<AtlasRect> Reserve(int width, int height);
  // Start of row `y` of rect `r`, for writing an image into it; call Changed() after.
  std::uint8_t* Row(const AtlasRect& r, int y) { return &_pixels[Index(r.X, r.Y + y)]; }
  void Changed() { ++_version; }
  std::uint8_t At(int x, int y) const { return _pixels[Index(x, y)]; }
  // Uv corners of a rect for the current size: min is the top-left, max the bottom-right.
  Vec2 UvMin(const AtlasRect& r) const;
  Vec2 UvMax(const AtlasRect& r) const;

 private:
  struct Shelf {
    int y;
    int height;
    int x;
  };
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }
  bool Grow();

  int _width;
  int _height;
  int _maxSide;
  int _padding;
  std::vector<std::uint8_t> _pixels;
  std::vector<Shelf> _shelves;
  std::uint32_t _version = 1;
};

}  // namespace eng
