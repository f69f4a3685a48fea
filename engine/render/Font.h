// A TrueType font baked into a glyph atlas at one base pixel size; text at
// other sizes scales the base metrics. Sizes are em sizes in pixels. Latin-1
// and common symbols are baked at load, other characters the first time they
// are asked for; characters the font lacks show a hollow box.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlyphAtlas.h"

namespace eng {

struct Glyph {
  char32_t Codepoint = 0;
  float Advance = 0.f;    // pen step at the base size, in pixels
  Vec2 Offset{0.f};       // from the pen on the baseline to the image's top-left; y grows down
  Vec2 Size{0.f};         // image size in pixels; zero for blanks such as the space
  AtlasRect Rect;         // where the image sits in the atlas
  bool Fallback = false;  // the font lacks this character: the box stands in
};

struct FontOptions {
  float BaseSize = 48.f;  // em size the atlas is baked at
  int AtlasSide = 256;    // first atlas side; it grows as glyphs arrive
  int MaxAtlasSide = 4096;
  int Padding = 2;  // clear pixels around each image, for filtering at small sizes
};

class Font;

// What loading a font gives: the font, or a message naming the file and what was wrong.
struct FontLoadResult {
  std::shared_ptr<Font> Value;
  std::string Error;
  explicit operator bool() const { return Value != nullptr; }
};

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Reads and bakes a .ttf file.
  static FontLoadResult Load(const std::string& path = kDefaultPath, const FontOptions& options = {});
  // Same from bytes already in memory; `name` goes into error messages.
  static FontLoadResult FromBytes(std::vector<unsigned char> bytes, const std::string& name,
                                  const FontOptions& options = {});
  // The characters baked at load, when the font has them.
  static std::u32string_view CommonCharacters();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const;
  float BaseSize() const;
  // Vertical metrics at the base size: ascent above the baseline (positive),
  // descent below it (negative), line height = ascent - descent + line gap.
  float Ascent() const;
  float Descent() const;
  float LineHeight() const;

  // The font has an outline for this character.
  bool HasCharacter(char32_t c) const;
  // The glyph for a character, baked on first use; the fallback box if the font lacks it
  // or the atlas is full. The reference stays valid while the font lives.
  const Glyph& GetGlyph(char32_t c);
  // Pen adjustment between two characters at the base size (negative pulls them together).
  float Kerning(char32_t left, char32_t right);
  const GlyphAtlas& Atlas() const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng
