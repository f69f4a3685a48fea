// A string drawn with the FontLibrary's font inside its rect: size (or auto
// size between MinSize and MaxSize), alignment, wrap and line spacing. The
// layout is kept until the text, its settings, the rect's size or the font
// atlas change.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text final : public Graphic {
 public:
  std::string Value;
  float FontSize = 40.f;
  TextAlign Align = TextAlign::Center;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
  bool Wrap = true;
  float LineSpacing = 1.f;
  bool AutoSize = false;
  float MinSize = 10.f;
  float MaxSize = 72.f;

  // Labels let the pointer through to what they sit on.
  Text() { RaycastTarget = false; }
  // The layout for the current rect (glyph rects in pixels from the rect's top-left, y down).
  const TextLayoutResult& Layout();
  // Width and height of the text at FontSize, wrapped at `maxWidth`.
  Vec2 Measure(float maxWidth) const;

  void Populate(UiMesh& mesh, const Rect& rect) override;
  // Width unwrapped; height wrapped at the current width.
  float PreferredSize(RectAxis axis) override;

 private:
  const TextLayoutResult* LayoutFor(Vec2 size);
  TextSettings Settings() const;

  TextLayoutResult _layout;
  std::string _key;  // the text, settings, size and font the layout was made for
  TextSettings _keySettings;
  Vec2 _keySize{-1.f};
  const Font* _keyFont = nullptr;
};

}  // namespace eng
