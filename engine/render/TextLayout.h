// Lays out UTF-8 text in a screen rectangle (pixels, y down) with a Font:
// alignment, word wrap, explicit newlines, line spacing and auto size. The
// output is one quad per visible glyph (screen rect + atlas uvs) to draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenRect.h"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextSettings {
  float Size = 32.f;  // em size in pixels
  TextAlign Align = TextAlign::Left;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
  bool Wrap = true;         // break lines at spaces (long words by letters) to fit the width
  float LineSpacing = 1.f;  // times the font's line height
  bool AutoSize = false;    // take the largest size in MinSize..MaxSize that fits; Size is ignored
  float MinSize = 10.f;
  float MaxSize = 72.f;

  bool operator==(const TextSettings&) const = default;
};

struct GlyphQuad {
  ScreenRect Rect;  // where to draw, in pixels
  Vec2 UvMin{0.f};  // atlas uv of the rect's top-left
  Vec2 UvMax{0.f};  // and of its bottom-right
  char32_t Codepoint = 0;
  int Line = 0;
};

struct TextLine {
  float X = 0.f;          // left end of the line, after alignment
  float Baseline = 0.f;   // y of the baseline
  float Width = 0.f;      // pen advance, trailing spaces left out
  std::size_t Begin = 0;  // byte range of the line in the text, spaces at a wrap left out
  std::size_t End = 0;
};

struct TextLayoutResult {
  std::vector<GlyphQuad> Quads;
  std::vector<TextLine> Lines;
  Vec2 Size{0.f};                  // widest line by the block's height (first ascent to last descent)
  float FontSize = 0.f;            // the size laid out at (auto size picks it)
  bool Fits = true;                // the block lies within the rectangle
  std::uint32_t AtlasVersion = 0;  // uvs hold for this atlas version; lay out again after it moves
};

// Lays `text` out in `box`. Bakes any new glyphs, so it may grow the font's atlas.
TextLayoutResult LayoutText(Font& font, std::string_view text, const ScreenRect& box,
                            const TextSettings& settings = {});
// Width and height of `text` at `size`, wrapped at `maxWidth`.
Vec2 MeasureText(Font& font, std::string_view text, float size,
                 float maxWidth = std::numeric_limits<float>::infinity());

}  // namespace eng
