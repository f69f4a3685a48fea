// The RGBA sprite sheet the UI draws from (TextureSlot::Sprites). Sprites are
// packed in shelves with their edge pixels repeated into a clear gutter so
// filtering never bleeds. The sheet doubles a side when full and keeps every
// earlier sprite at its pixel place; uvs move, so the renderer uploads again
// and callers re-read Find() when Version() changes. Rows run bottom to top:
// row 0 is v = 0, as GL samples an upload of Pixels() as stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace eng {

// 9-slice border in sprite pixels.
struct SpriteBorder {
  int Left = 0;
  int Bottom = 0;
  int Right = 0;
  int Top = 0;
  bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
};

struct SpriteInfo {
  Vec4 Uv{0.f};  // u0, v0 (bottom-left), u1, v1 (top-right)
  SpriteBorder Border;
  int Width = 0;  // pixels
  int Height = 0;
  int X = 0;  // bottom-left pixel in the sheet
  int Y = 0;
};

class SpriteAtlas {
 public:
  explicit SpriteAtlas(int side = 512, int maxSide = 4096);

  // The game's sheet, with ProceduralSprites::RegisterDefaults already in it.
  static SpriteAtlas& Shared();

  // Adds a sprite from `width * height` RGBA8 pixels, rows bottom to top.
  // A name already present keeps its first sprite (logged); a full sheet logs and gives null.
  const SpriteInfo* Add(const std::string& name, int width, int height,
                        const std::vector<std::uint8_t>& rgbaPixels, SpriteBorder border = {});
  // Reads a PNG (or any format stb_image knows) into a new sprite.
  Result<const SpriteInfo*> LoadPng(const std::string& name, const std::string& path,
                                    SpriteBorder border = {});
  // The sprite of that name, or null.
  const SpriteInfo* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::vector<std::string> Names() const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // RGBA8, Width() * Height() * 4 bytes, row 0 at v = 0.
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  // Rgba of one sheet pixel (tests and tools).
  glm::u8vec4 PixelAt(int x, int y) const;
  // Moves on with every change of pixels or size.
  std::uint32_t Version() const { return _version; }
  // A uv inside the always-white block, for untextured quads drawn with this sheet.
  Vec2 WhiteUv() const;

 private:
  struct Shelf {
    int y, height, x;
  };
  bool Reserve(int w, int h, int& outX, int& outY);
  bool Grow();
  void Blit(int x, int y, int w, int h, const std::uint8_t* rgba);
  void RefreshUvs();
  Vec4 UvOf(const SpriteInfo& s) const;

  int _width;
  int _height;
  int _maxSide;
  std::vector<std::uint8_t> _pixels;
  std::vector<Shelf> _shelves;
  std::unordered_map<std::string, SpriteInfo> _sprites;
  int _whiteX = 0, _whiteY = 0;
  std::uint32_t _version = 1;
};

// Shapes drawn in code from signed distances, white with anti-aliased alpha
// (tint them with a colour). Names: RoundedPanel and Bar (9-sliced),
// RoundedPanelOutline (9-sliced), Circle, Ring, Star, Heart, Arrow (points
// right), Check, Cross, Coin (disc with a darker rim), Gear, Shadow (soft
// blob), Glow (softer, wider), Square.
namespace ProceduralSprites {
// Adds every default shape the sheet lacks.
void RegisterDefaults(SpriteAtlas& atlas);
// The names RegisterDefaults adds.
const std::vector<std::string>& DefaultNames();
}  // namespace ProceduralSprites

}  // namespace eng
