/*
 * Packs images into horizontal shelves of one growing bitmap. Reserve takes space on an open shelf
 * or starts a shelf under the last one; when neither fits it calls Grow and tries again. Shelf
 * positions are in pixels, so they stay valid through growth, while UvMin and UvMax divide by the
 * current size. Reserve hands out only the rectangle; the caller writes the pixels.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace eng {
namespace {

int PowerOfTwo(int v) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(v, 1)))); }

}  // namespace

// The cap reads _width and _height, so those must stay declared before _maxSide.
GlyphAtlas::GlyphAtlas(int width, int height, int maxSide, int padding)
    : _width(PowerOfTwo(width)),
      _height(PowerOfTwo(height)),
      _maxSide(std::max({PowerOfTwo(maxSide), _width, _height})),
      _padding(std::max(padding, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, 0) {}

std::optional<AtlasRect> GlyphAtlas::Reserve(int width, int height) {
  assert(width >= 0 && height >= 0 && "GlyphAtlas::Reserve: sizes must not be negative");
  // Padding is added right and below; shelf starts supply it on the left and top.
  const int w = width + _padding, h = height + _padding;
  // Checked first, so an image that can never fit does not grow the bitmap to its cap before
  // failing. With padding 1 and a cap of 4096, the longest side is 4094.
  if (w + _padding > _maxSide || h + _padding > _maxSide) return std::nullopt;
  for (;;) {
    // Tightest shelf that takes it, so short glyphs do not waste tall rows.
    Shelf* best = nullptr;
    for (Shelf& s : _shelves) {
      if (s.height >= h && s.x + w <= _width && (!best || s.height < best->height)) best = &s;
    }
    // A new shelf beats a much taller one.
    const int nextY = _shelves.empty() ? _padding : _shelves.back().y + _shelves.back().height;
    const bool roomBelow = nextY + h <= _height && _padding + w <= _width;
    // For h = 11 a shelf up to 16 tall is reused; one of 17 gives way to a new shelf while there
    // is room below.
    if (roomBelow && (!best || best->height > h + h / 2)) {
      _shelves.push_back({nextY, h, _padding});
      best = &_shelves.back();
    }
    if (best) {
      const AtlasRect r{best->x, best->y, width, height};
      best->x += w;
      return r;
    }
    if (!Grow()) return std::nullopt;
  }
}

bool GlyphAtlas::Grow() {
  // Keep it square-ish: grow the shorter side, the height first.
  if (_height <= _width && _height < _maxSide) {
    _height *= 2;
    _pixels.resize(static_cast<std::size_t>(_width) * _height, 0);
  } else if (_width < _maxSide) {
    const int oldWidth = _width;
    _width *= 2;
    std::vector<std::uint8_t> wider(static_cast<std::size_t>(_width) * _height, 0);
    // Rows lie end to end, so a new width moves the row starts; a plain resize would shear the
    // image.
    for (int y = 0; y < _height; ++y) {
      std::memcpy(&wider[static_cast<std::size_t>(y) * _width],
                  &_pixels[static_cast<std::size_t>(y) * oldWidth], static_cast<std::size_t>(oldWidth));
    }
    _pixels.swap(wider);
  } else if (_height < _maxSide) {
    _height *= 2;
    _pixels.resize(static_cast<std::size_t>(_width) * _height, 0);
  } else {
    return false;
  }
  ++_version;
  return true;
}

Vec2 GlyphAtlas::UvMin(const AtlasRect& r) const {
  return {static_cast<float>(r.X) / _width, static_cast<float>(r.Y) / _height};
}

Vec2 GlyphAtlas::UvMax(const AtlasRect& r) const {
  return {static_cast<float>(r.X + r.Width) / _width, static_cast<float>(r.Y + r.Height) / _height};
}

}  // namespace eng
