/*
 * Lays a string out with the default font and emits one quad per glyph. Layout and Populate both
 * go through LayoutFor, which rebuilds only when its key differs, so repeated draws of unchanged
 * text reuse the stored quads. Without a font, drawing emits nothing and measuring gives zero.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"

namespace eng {

TextSettings Text::Settings() const {
  TextSettings s;
  s.Size = FontSize;
  s.Align = Align;
  s.VerticalAlign = VerticalAlign;
  s.Wrap = Wrap;
  s.LineSpacing = LineSpacing;
  s.AutoSize = AutoSize;
  s.MinSize = MinSize;
  s.MaxSize = MaxSize;
  return s;
}

const TextLayoutResult* Text::LayoutFor(Vec2 size) {
  Font* font = FontLibrary::Default().Get();
  if (!font) return nullptr;
  const TextSettings settings = Settings();
  // The atlas version is part of the check because a changed atlas can move glyph uvs while text
  // and size stay the same.
  if (font != _keyFont || size != _keySize || Value != _key || settings != _keySettings ||
      _layout.AtlasVersion != font->Atlas().Version()) {
    _layout = LayoutText(*font, Value, ScreenRect{0.f, 0.f, size.x, size.y}, settings);
    _key = Value;
    _keySize = size;
    _keyFont = font;
    _keySettings = settings;
  }
  return &_layout;
}

const TextLayoutResult& Text::Layout() {
  static const TextLayoutResult empty;
  const TextLayoutResult* r = LayoutFor(GetRectTransform().LocalRect().Size());
  return r ? *r : empty;
}

Vec2 Text::Measure(float maxWidth) const {
  Font* font = FontLibrary::Default().Get();
  return font ? MeasureText(*font, Value, FontSize, maxWidth) : Vec2(0.f);
}

void Text::Populate(UiMesh& mesh, const Rect& rect) {
  if (Value.empty()) return;
  const TextLayoutResult* r = LayoutFor(rect.Size());
  if (!r) return;
  const Vec4 color = DrawColor();
  const float top = rect.YMax();
  for (const GlyphQuad& q : r->Quads) {
    const float x0 = rect.X + q.Rect.X, x1 = x0 + q.Rect.Width;
    // Layout y runs down from the rect's top while canvas y runs up: with the top at 100, a glyph
    // at Y 10 and 20 high spans 70 to 90.
    const float y1 = top - q.Rect.Y, y0 = y1 - q.Rect.Height;
    const Vec2 pos[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Atlas uvs run top-down: UvMin is the glyph's top-left.
    const Vec2 uv[4] = {{q.UvMin.x, q.UvMax.y}, q.UvMax, {q.UvMax.x, q.UvMin.y}, q.UvMin};
    mesh.Quad(pos, uv, color, TextureSlot::Font);
  }
}

float Text::PreferredSize(RectAxis axis) {
  if (axis == RectAxis::Horizontal) return Measure(std::numeric_limits<float>::infinity()).x;
  // Infinite width means no wrapping, so an unwrapped text's height does not depend on its rect.
  const float width = Wrap ? GetRectTransform().LocalRect().Width : std::numeric_limits<float>::infinity();
  return Measure(width).y;
}

}  // namespace eng
