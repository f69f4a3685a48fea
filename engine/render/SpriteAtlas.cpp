/*
 * Packs RGBA sprites into one sheet held in memory. Add reserves a padded cell on a shelf, copies
 * the pixels in through Blit and files the sprite's place and uv under its name, where Find looks
 * it up. When no shelf has room, Grow doubles one side; pixel places stay, but uvs are fractions
 * of the sheet size, so the stored ones are worked out again. Blit and Grow both advance _version,
 * which tells the holder of an uploaded copy that it is stale.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kGutter = 2;     // repeated edge pixels around each sprite
constexpr int kWhiteSide = 4;  // big enough that filtering at its centre stays white

// Smallest power of two not below v: 500 gives 512, and 1 or less gives 1.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}
}  // namespace

// _height and _maxSide are initialised from _width, so the members must stay declared in that
// order. The minimum side of 16 leaves room for the white block, which takes 4 + 2 * 2 = 8 pixels
// each way.
SpriteAtlas::SpriteAtlas(int side, int maxSide)
    : _width(NextPow2(std::max(side, 16))), _height(_width), _maxSide(std::max(NextPow2(maxSide), _width)) {
  _pixels.assign(static_cast<std::size_t>(_width) * _height * 4, 0);
  const std::vector<std::uint8_t> white(kWhiteSide * kWhiteSide * 4, 255);
  // Kept outside the assert, so the block is still reserved when asserts are compiled out.
  const bool ok = Reserve(kWhiteSide, kWhiteSide, _whiteX, _whiteY);
  assert(ok && "SpriteAtlas: the first side is too small for the white block");
  (void)ok;
  Blit(_whiteX, _whiteY, kWhiteSide, kWhiteSide, white.data());
}

SpriteAtlas& SpriteAtlas::Shared() {
  static SpriteAtlas atlas = [] {
    SpriteAtlas a;
    ProceduralSprites::RegisterDefaults(a);
    return a;
  }();
  return atlas;
}

// The pointer returned leads into _sprites, whose elements stay put when the map rehashes, so it
// survives later adds and its Uv is updated in place by Grow. A copied SpriteInfo keeps the old
// Uv.
const SpriteInfo* SpriteAtlas::Add(const std::string& name, int width, int height,
                                   const std::vector<std::uint8_t>& rgbaPixels, SpriteBorder border) {
  assert(width > 0 && height > 0 && "SpriteAtlas::Add: a sprite needs a positive size");
  assert(rgbaPixels.size() == static_cast<std::size_t>(width) * height * 4 &&
         "SpriteAtlas::Add: pass width * height * 4 bytes of RGBA");
  assert(border.Left >= 0 && border.Right >= 0 && border.Bottom >= 0 && border.Top >= 0 &&
         border.Left + border.Right <= width && border.Bottom + border.Top <= height &&
         "SpriteAtlas::Add: the 9-slice border must fit inside the sprite");
  // Looked up before Reserve, so a duplicate name uses up no space in the sheet.
  if (const auto it = _sprites.find(name); it != _sprites.end()) {
    Log::Warning("SpriteAtlas: a sprite named '" + name + "' is already in the sheet; keeping the first");
    return &it->second;
  }
  int x = 0, y = 0;
  if (!Reserve(width, height, x, y)) {
    Log::Error("SpriteAtlas: no room for sprite '" + name + "' (" + std::to_string(width) + "x" +
               std::to_string(height) + ") in a " + std::to_string(_maxSide) + " pixel sheet");
    return nullptr;
  }
  Blit(x, y, width, height, rgbaPixels.data());
  SpriteInfo info;
  info.Border = border;
  info.Width = width;
  info.Height = height;
  info.X = x;
  info.Y = y;
  // Must come after Reserve, which may have grown the sheet; RefreshUvs reaches only sprites
  // already in the map.
  info.Uv = UvOf(info);
  return &_sprites.emplace(name, info).first->second;
}

const SpriteInfo* SpriteAtlas::Find(std::string_view name) const {
  // Heterogeneous lookup needs C++20 hash support g++ 12 lacks for unordered_map.
  const auto it = _sprites.find(std::string(name));
  return it == _sprites.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> out;
  out.reserve(_sprites.size());
  for (const auto& [name, info] : _sprites) out.push_back(name);
  // The map's order is unspecified; sorting makes the list repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

glm::u8vec4 SpriteAtlas::PixelAt(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < _width && y < _height && "SpriteAtlas::PixelAt: outside the sheet");
  const std::size_t i = (static_cast<std::size_t>(y) * _width + x) * 4;
  return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

Vec2 SpriteAtlas::WhiteUv() const {
  // Worked out on each call because growth moves it: with the block at pixel 2 of a 512 sheet, u
  // is (2 + 2) / 512.
  return {(_whiteX + kWhiteSide * 0.5f) / _width, (_whiteY + kWhiteSide * 0.5f) / _height};
}

// First fit: takes the first shelf high enough with width left, else opens a shelf above the last,
// else grows and tries again. The result is the sprite's own corner, inside the gutter.
bool SpriteAtlas::Reserve(int w, int h, int& outX, int& outY) {
  const int pw = w + 2 * kGutter, ph = h + 2 * kGutter;
  // Without this test, a sprite that can never fit would first grow the sheet to its limit.
  if (pw > _maxSide || ph > _maxSide) return false;
  for (;;) {
    for (Shelf& s : _shelves) {
      // A shelf's height is fixed by the sprite that opened it, while its free width increases
      // whenever the sheet widens.
      if (ph <= s.height && s.x + pw <= _width) {
        outX = s.x + kGutter;
        outY = s.y + kGutter;
        s.x += pw;
        return true;
      }
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (top + ph <= _height && pw <= _width) {
      _shelves.push_back({top, ph, pw});
      outX = kGutter;
      outY = top + kGutter;
      return true;
    }
    if (!Grow()) return false;
  }
}

bool SpriteAtlas::Grow() {
  // Alternate sides so the sheet stays near square.
  int newW = _width, newH = _height;
  // Height goes first on a tie: 512x512 becomes 512x1024, then 1024x1024.
  if (_height <= _width && _height * 2 <= _maxSide)
    newH *= 2;
  else if (_width * 2 <= _maxSide)
    newW *= 2;
  else if (_height * 2 <= _maxSide)
    newH *= 2;
  else
    return false;
  std::vector<std::uint8_t> grown(static_cast<std::size_t>(newW) * newH * 4, 0);
  // Copied row by row, since a wider sheet changes where each row starts.
  for (int y = 0; y < _height; ++y)
    std::memcpy(&grown[static_cast<std::size_t>(y) * newW * 4],
                &_pixels[static_cast<std::size_t>(y) * _width * 4], static_cast<std::size_t>(_width) * 4);
  _pixels.swap(grown);
  _width = newW;
  _height = newH;
  RefreshUvs();
  ++_version;
  return true;
}

void SpriteAtlas::Blit(int x, int y, int w, int h, const std::uint8_t* rgba) {
  // Writes the sprite and repeats its edges into the gutter around it.
  for (int gy = -kGutter; gy < h + kGutter; ++gy) {
    // Clamping repeats the edges: for h = 8, gy runs from -2 to 9, rows -2 and -1 read row 0, and
    // rows 8 and 9 read row 7.
    const int sy = std::clamp(gy, 0, h - 1);
    for (int gx = -kGutter; gx < w + kGutter; ++gx) {
      const int sx = std::clamp(gx, 0, w - 1);
      const std::uint8_t* src = rgba + (static_cast<std::size_t>(sy) * w + sx) * 4;
      std::uint8_t* dst = &_pixels[(static_cast<std::size_t>(y + gy) * _width + (x + gx)) * 4];
      std::memcpy(dst, src, 4);
    }
  }
  ++_version;
}

Vec4 SpriteAtlas::UvOf(const SpriteInfo& s) const {
  const float w = static_cast<float>(_width), h = static_cast<float>(_height);
  return {s.X / w, s.Y / h, (s.X + s.Width) / w, (s.Y + s.Height) / h};
}

void SpriteAtlas::RefreshUvs() {
  for (auto& [name, info] : _sprites) info.Uv = UvOf(info);
}

}  // namespace eng
