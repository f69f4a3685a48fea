// A sprite from the shared SpriteAtlas (or plain colour when Sprite is empty)
// drawn in its rect: whole (Simple), 9-sliced by the sprite's border (Sliced;
// borders shrink evenly when the rect is smaller than them), or partly
// (Filled) by FillAmount along a direction or round the centre.
#pragma once

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 the edge the sweep starts from.
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image final : public Graphic {
 public:
  std::string Sprite;  // name in SpriteAtlas::Shared(); empty draws plain colour
  ImageType Type = ImageType::Simple;
  FillMethod Method = FillMethod::Horizontal;
  int FillOrigin = 0;
  bool FillClockwise = true;    // radial fills
  float FillAmount = 1.f;       // 0..1
  bool PreserveAspect = false;  // Simple and Filled: fit the sprite's shape, centred
  bool FillCenter = true;       // Sliced: draw the middle piece
  float PixelsPerUnit = 1.f;    // sprite pixels per canvas unit, for slice borders and preferred size
  // Simple: the part of the sprite shown, in sprite units (0..1 is all of it once); outside 0..1 the
  // sprite repeats, so moving X, Y scrolls it.
  Rect UvRect{0.f, 0.f, 1.f, 1.f};

  void SetFillAmount(float amount);
  // The sprite drawn, or null for plain colour or a name the atlas lacks.
  const SpriteInfo* GetSprite();

  void Populate(UiMesh& mesh, const Rect& rect) override;
  float PreferredSize(RectAxis axis) override;

 private:
  void Simple(UiMesh& mesh, Rect rect, const Vec4& uv, TextureSlot slot, const Vec4& color);
  void Tiled(UiMesh& mesh, const Rect& rect, const Vec4& uv, TextureSlot slot, const Vec4& color);
  void Sliced(UiMesh& mesh, const Rect& rect, const SpriteInfo& s, const Vec4& color);
  void Filled(UiMesh& mesh, Rect rect, const Vec4& uv, TextureSlot slot, const Vec4& color);
  void Radial(UiMesh& mesh, const Rect& rect, const Vec4& uv, TextureSlot slot, const Vec4& color);
  Rect FitAspect(const Rect& rect) const;

  std::string _cachedName;
  std::uint32_t _cachedVersion = 0;
  SpriteInfo _cached;
  bool _cachedFound = false;
};

}  // namespace eng
