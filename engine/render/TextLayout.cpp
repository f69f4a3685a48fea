#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace eng {
namespace {

constexpr float kSlack = 1e-3f;  // pixels a line may run over from rounding

// One character of the text with its metrics at the font's base size.
struct Shaped {
  char32_t c;
  std::size_t begin, end;  // bytes
  const Glyph* glyph;      // null for a newline
  float advance;
  float kern;  // against the character before it on the same paragraph
  bool space;  // a place to wrap
};

struct Line {
  std::size_t first, last;  // shaped range [first, last), trailing spaces left out
  float width;              // at base size
};

std::vector<Shaped> Shape(Font& font, std::string_view text) {
  std::vector<Shaped> out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t begin = pos;
    char32_t c = DecodeUtf8(text, pos);
    if (c == '\t') c = ' ';
    if (c == '\n') {
      out.push_back({c, begin, pos, nullptr, 0.f, 0.f, false});
      continue;
    }
    if (c < 0x20 || c == 0x7F || c == 0x200B) continue;  // no ink, no width
    const Glyph& g = font.GetGlyph(c);
    const bool joined = !out.empty() && out.back().glyph;
    const float kern = joined ? font.Kerning(out.back().c, c) : 0.f;
    out.push_back({c, begin, pos, &g, g.Advance, kern, c == ' '});
  }
  return out;
}

// Width at base size of [first, last), leaving trailing spaces out.
float Width(const std::vector<Shaped>& s, std::size_t first, std::size_t& last) {
  while (last > first && s[last - 1].space) --last;
  float w = 0.f;
  for (std::size_t i = first; i < last; ++i) w += (i > first ? s[i].kern : 0.f) + s[i].advance;
  return w;
}

// Greedy breaking: a line takes characters until the next ink would pass
// `maxWidth` (in base-size pixels), then breaks at its last run of spaces, or
// before that character if the line is one long word. Every line takes at least one.
std::vector<Line> BreakLines(const std::vector<Shaped>& s, float maxWidth) {
  std::vector<Line> lines;
  std::size_t i = 0;
  while (i <= s.size()) {
    const std::size_t start = i;
    std::size_t breakAt = 0, resume = 0;
    bool canBreak = false, ink = false;
    float pen = 0.f;
    std::size_t j = start;
    for (; j < s.size() && s[j].glyph; ++j) {
      const float step = (j > start ? s[j].kern : 0.f) + s[j].advance;
      if (s[j].space) {
        if (ink && !s[j - 1].space) breakAt = j, canBreak = true;
        pen += step;
        continue;
      }
      if (pen + step > maxWidth + kSlack && j > start) {
        if (canBreak) {
          resume = breakAt;
          while (resume < s.size() && s[resume].space) ++resume;
        } else {
          breakAt = resume = j;
        }
        break;
      }
      pen += step;
      ink = true;
    }
    const bool wrapped = j < s.size() && s[j].glyph;
    std::size_t last = wrapped ? breakAt : j;
    const float w = Width(s, start, last);
    lines.push_back({start, last, w});
    // A wrap resumes on ink (spaces only break before ink), never on a newline.
    i = wrapped ? resume : j + 1;
  }
  return lines;
}

struct Block {
  std::vector<Line> lines;
  float scale;
  Vec2 size;
};

Block Measure(const Font& font, const std::vector<Shaped>& s, float size, float spacing, float maxWidth) {
  Block b;
  b.scale = size / font.BaseSize();
  b.lines = s.empty() ? std::vector<Line>{} : BreakLines(s, maxWidth / b.scale);
  float widest = 0.f;
  for (const Line& l : b.lines) widest = std::max(widest, l.width);
  const float pitch = font.LineHeight() * spacing;
  const float height =
      b.lines.empty() ? 0.f : (font.Ascent() - font.Descent()) + pitch * (b.lines.size() - 1);
  b.size = Vec2(widest, height) * b.scale;
  return b;
}

bool FitsIn(const Block& b, const ScreenRect& box) {
  return b.size.x <= box.Width + kSlack && b.size.y <= box.Height + kSlack;
}

}  // namespace

TextLayoutResult LayoutText(Font& font, std::string_view text, const ScreenRect& box,
                            const TextSettings& settings) {
  TextLayoutResult out;
  float minSize = settings.MinSize, maxSize = settings.MaxSize;
  if (settings.AutoSize && !(minSize > 0.f && maxSize >= minSize)) {
    Log::Warning("LayoutText: auto size needs 0 < MinSize <= MaxSize, got " + std::to_string(minSize) + ".." +
                 std::to_string(maxSize) + "; nothing laid out");
    return out;
  }
  if (!settings.AutoSize && !(settings.Size > 0.f)) {
    Log::Warning("LayoutText: size " + std::to_string(settings.Size) + " must be above 0; nothing laid out");
    return out;
  }
  const float spacing = settings.LineSpacing;
  const float maxWidth = settings.Wrap ? std::max(box.Width, 0.f) : std::numeric_limits<float>::infinity();
  const std::vector<Shaped> shaped = Shape(font, text);

  Block block;
  if (settings.AutoSize) {
    // Fitting is all but monotonic in size; halve the gap to a quarter pixel.
    block = Measure(font, shaped, maxSize, spacing, maxWidth);
    if (!FitsIn(block, box)) {
      float lo = minSize, hi = maxSize;
      block = Measure(font, shaped, lo, spacing, maxWidth);
      if (FitsIn(block, box)) {
        while (hi - lo > 0.25f) {
          const float mid = (lo + hi) * 0.5f;
          if (FitsIn(Measure(font, shaped, mid, spacing, maxWidth), box)) {
            lo = mid;
          } else {
            hi = mid;
          }
        }
        block = Measure(font, shaped, lo, spacing, maxWidth);
      }
    }
  } else {
    block = Measure(font, shaped, settings.Size, spacing, maxWidth);
  }

  const float scale = block.scale;
  out.FontSize = scale * font.BaseSize();
  out.Size = block.size;
  out.Fits = FitsIn(block, box);
  float top = box.Y;
  if (settings.VerticalAlign == TextVerticalAlign::Middle) top += (box.Height - block.size.y) * 0.5f;
  if (settings.VerticalAlign == TextVerticalAlign::Bottom) top += box.Height - block.size.y;

  const float pitch = font.LineHeight() * spacing * scale;
  const GlyphAtlas& atlas = font.Atlas();
  for (std::size_t n = 0; n < block.lines.size(); ++n) {
    const Line& l = block.lines[n];
    TextLine line;
    line.Width = l.width * scale;
    line.X = box.X;
    if (settings.Align == TextAlign::Center) line.X += (box.Width - line.Width) * 0.5f;
    if (settings.Align == TextAlign::Right) line.X += box.Width - line.Width;
    line.Baseline = top + font.Ascent() * scale + pitch * static_cast<float>(n);
    line.Begin = l.first < shaped.size() ? shaped[l.first].begin : text.size();
    line.End = l.last > l.first ? shaped[l.last - 1].end : line.Begin;
    float pen = line.X;
    for (std::size_t i = l.first; i < l.last; ++i) {
      const Shaped& s = shaped[i];
      if (i > l.first) pen += s.kern * scale;
      const Glyph& g = *s.glyph;
      if (g.Size.x > 0.f) {
        GlyphQuad q;
        q.Rect = {pen + g.Offset.x * scale, line.Baseline + g.Offset.y * scale, g.Size.x * scale,
                  g.Size.y * scale};
        q.UvMin = atlas.UvMin(g.Rect);
        q.UvMax = atlas.UvMax(g.Rect);
        q.Codepoint = s.c;
        q.Line = static_cast<int>(n);
        out.Quads.push_back(q);
      }
      pen += s.advance * scale;
    }
    out.Lines.push_back(line);
  }
  out.AtlasVersion = atlas.Version();
  return out;
}

Vec2 MeasureText(Font& font, std::string_view text, float size, float maxWidth) {
  if (!(size > 0.f)) {
    Log::Warning("MeasureText: size " + std::to_string(size) + " must be above 0; measuring nothing");
    return Vec2(0.f);
  }
  return Measure(font, Shape(font, text), size, 1.f, std::max(maxWidth, 0.f)).size;
}

}  // namespace eng
