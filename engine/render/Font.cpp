/*
 * Turns the bytes of a TrueType file into glyph images in one atlas, plus the metrics needed to
 * lay out text. Load reads the file and passes it to FromBytes, which checks the table layout
 * before stb_truetype parses it, works out the scale, draws the fallback box and then bakes the
 * common characters. GetGlyph and Kerning fill their caches on first use, so both may change the
 * font's state. Glyph images and metrics are in pixels at the base size, and a character that
 * cannot be drawn gets a copy of the box.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {
namespace {

// TrueType numbers are stored high byte first: bytes 0x01 0x02 read as 0x0102. There is no bounds
// check here, so the caller must know that both bytes exist.
std::uint32_t ReadU16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] << 8 | b[at + 1]);
}

std::uint32_t ReadU32(const std::vector<unsigned char>& b, std::size_t at) {
  return ReadU16(b, at) << 16 | ReadU16(b, at + 2);
}

// stb_truetype trusts the file; check that every table it reads lies inside
// it (and is long enough for the fields it reads) before handing it over.
std::string CheckTables(const std::vector<unsigned char>& b) {
  if (b.size() < 12) return "file too short";
  if (b[0] == 't' && b[1] == 't' && b[2] == 'c' && b[3] == 'f') return "font collections are not supported";
  const std::uint32_t version = ReadU32(b, 0);
  if (version != 0x00010000 && version != 0x74727565) return "no TrueType header";
  const std::size_t count = ReadU16(b, 4);
  // The header takes 12 bytes and each table record 16, so a font with 10 tables needs at least
  // 172 bytes. Passing this check keeps the record reads below in range.
  if (12 + count * 16 > b.size()) return "table directory runs past the end of the file";
  struct Need {
    const char* tag;
    std::uint32_t minLength;
  };
  const Need needs[] = {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4},
                        {"maxp", 6}, {"loca", 2},  {"glyf", 0}};
  std::uint32_t cmapAt = 0, cmapLength = 0;
  for (const Need& need : needs) {
    bool found = false;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t rec = 12 + i * 16;
      if (!std::equal(need.tag, need.tag + 4, b.begin() + static_cast<std::ptrdiff_t>(rec))) continue;
      // Held in 64 bits so that the sum cannot wrap. In 32 bits an offset of 0xFFFFFFF0 plus a
      // length of 0x20 would come out as 0x10 and pass the test.
      const std::uint64_t at = ReadU32(b, rec + 8), length = ReadU32(b, rec + 12);
      if (at + length > b.size())
        return std::string("table '") + need.tag + "' runs past the end of the file";
      if (length < need.minLength) return std::string("table '") + need.tag + "' is too short";
      if (need.tag == std::string_view("cmap"))
        cmapAt = static_cast<std::uint32_t>(at), cmapLength = static_cast<std::uint32_t>(length);
      found = true;
    }
    if (!found) return std::string("missing table '") + need.tag + "'";
  }
  // The minimum length of 4 required of cmap above makes this read valid. The count is followed by
  // 8-byte records, each with its subtable's offset in the last four bytes.
  const std::uint32_t maps = ReadU16(b, cmapAt + 2);
  if (4 + maps * 8 > cmapLength) return "character map runs past its table";
  for (std::uint32_t i = 0; i < maps; ++i) {
    if (ReadU32(b, cmapAt + 4 + i * 8 + 4) + 4 > cmapLength) return "character map runs past its table";
  }
  return {};
}

std::u32string MakeCommonCharacters() {
  std::u32string s;
  // The two ranges leave out the control characters, 0x00 to 0x1F and 0x7F to 0x9F.
  for (char32_t c = 0x20; c < 0x7F; ++c) s.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) s.push_back(c);
  // Dashes, quotes, bullet, ellipsis, euro, trade mark, arrows, minus, infinity,
  // stars, heart, check and cross marks, play triangle.
  s += U"\u2013\u2014\u2018\u2019\u201C\u201D\u2022\u2026\u20AC\u2122\u2190\u2191\u2192\u2193"
       U"\u2212\u221E\u2605\u2606\u2665\u2713\u2717\u25B6";
  return s;
}

// stb takes an int; anything past Unicode's range has no glyph anyway.
int GlyphIndex(const stbtt_fontinfo& info, char32_t c) {
  return c <= 0x10FFFF ? stbtt_FindGlyphIndex(&info, static_cast<int>(c)) : 0;
}

std::string Hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace

struct Font::Impl {
  std::string name;
  // The info structure keeps a pointer into this buffer, so the vector must not be resized or
  // replaced after stbtt_InitFont.
  std::vector<unsigned char> bytes;  // stb reads from here for the font's whole life
  stbtt_fontinfo info{};
  FontOptions options;
  float scale = 1.f;
  float ascent = 0.f, descent = 0.f, lineGap = 0.f;
  GlyphAtlas atlas;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<std::uint64_t, float> kerning;
  Glyph fallback;
  bool warnedFull = false;

  Impl(std::string n, std::vector<unsigned char> b, const FontOptions& o)
      : name(std::move(n)),
        bytes(std::move(b)),
        options(o),
        atlas(o.AtlasSide, o.AtlasSide, o.MaxAtlasSide, o.Padding) {}

  void MakeFallback() {
    // A hollow box on the baseline, about the height of a capital.
    const float base = options.BaseSize;
    // At base size 48 the box is 22 pixels wide with a 3 pixel border and an advance of 30. The
    // minimums keep it hollow at tiny sizes: at base size 4 it is 3 wide with a border of 1, which
    // leaves one clear column.
    const int w = std::max(3, static_cast<int>(std::lround(base * 0.45f)));
    const int h = std::max(4, static_cast<int>(std::lround(ascent * 0.75f)));
    const int line = std::max(1, static_cast<int>(std::lround(base / 16.f)));
    fallback.Fallback = true;
    fallback.Size = {w, h};
    // The offset points to the top-left with y growing down, so minus the height puts the bottom
    // edge on the baseline.
    fallback.Offset = {std::round(base * 0.08f), -static_cast<float>(h)};
    fallback.Advance = std::round(base * 0.08f) * 2.f + static_cast<float>(w);
    if (auto r = atlas.Reserve(w, h)) {
      fallback.Rect = *r;
      for (int y = 0; y < h; ++y) {
        std::uint8_t* row = atlas.Row(*r, y);
        for (int x = 0; x < w; ++x) {
          const bool edge = x < line || x >= w - line || y < line || y >= h - line;
          row[x] = edge ? 255 : 0;
        }
      }
      atlas.Changed();
    }
  }

  // Ends in one of three ways: a drawn glyph, a blank with only an advance, or a copy of the
  // fallback box under the requested code point. GetGlyph caches whichever comes back, so a
  // character that met a full atlas keeps its box.
  Glyph Bake(char32_t c) {
    const int index = GlyphIndex(info, c);
    // Index 0 is the font's own missing-glyph entry, so the box is used in its place.
    if (index == 0) {
      Glyph g = fallback;
      g.Codepoint = c;
      return g;
    }
    Glyph g;
    g.Codepoint = c;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    g.Advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return g;  // a blank: advance only
    const auto r = atlas.Reserve(w, h);
    if (!r) {
      if (!warnedFull) {
        Log::Warning("Font " + name + ": the glyph atlas is full at " + std::to_string(atlas.Width()) + "x" +
                     std::to_string(atlas.Height()) + "; " + Hex(c) + " and later new characters show a box");
        warnedFull = true;
      }
      Glyph box = fallback;
      box.Codepoint = c;
      return box;
    }
    // Draws straight into the atlas, with the atlas width as the stride from one row to the next.
    // The row pointer and width are read after Reserve because the atlas can grow as glyphs
    // arrive.
    stbtt_MakeGlyphBitmap(&info, atlas.Row(*r, 0), w, h, atlas.Width(), scale, scale, index);
    atlas.Changed();
    g.Offset = {x0, y0};
    g.Size = {w, h};
    g.Rect = *r;
    return g;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Font::~Font() = default;

FontLoadResult Font::Load(const std::string& path, const FontOptions& options) {
  std::error_code ec;
  // The error_code overloads return false instead of throwing, so a path that cannot be examined
  // is also reported as not found.
  if (!std::filesystem::exists(path, ec)) return {nullptr, "font file not found: " + path};
  if (!std::filesystem::is_regular_file(path, ec)) return {nullptr, "font path is not a file: " + path};
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return {nullptr, "cannot read font file: " + path};
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {nullptr, "cannot read font file: " + path};
  return FromBytes(std::move(bytes), path, options);
}

FontLoadResult Font::FromBytes(std::vector<unsigned char> bytes, const std::string& name,
                               const FontOptions& options) {
  if (const std::string why = CheckTables(bytes); !why.empty()) {
    return {nullptr, "not a usable TrueType font: " + name + " (" + why + ")"};
  }
  FontOptions o = options;
  // Written as a negated range so that NaN, which fails both comparisons, is replaced by 48 too.
  if (!(o.BaseSize >= 4.f && o.BaseSize <= 512.f)) {
    Log::Warning("Font " + name + ": base size " + std::to_string(o.BaseSize) +
                 " is outside 4..512; using 48");
    o.BaseSize = 48.f;
  }
  auto impl = std::make_unique<Impl>(name, std::move(bytes), o);
  if (!stbtt_InitFont(&impl->info, impl->bytes.data(), 0)) {
    return {nullptr, "not a usable TrueType font: " + name + " (no character map or glyph outlines)"};
  }
  // The units per em sit at byte 18 of the head table. The scale below divides by them, so zero
  // has to be refused first.
  if (ReadU16(impl->bytes, static_cast<std::size_t>(impl->info.head) + 18) == 0) {
    return {nullptr, "not a usable TrueType font: " + name + " (zero units per em)"};
  }
  // Pixels per font unit: with 2048 units per em and a base size of 48, an advance of 1024 units
  // becomes 24 pixels.
  impl->scale = stbtt_ScaleForMappingEmToPixels(&impl->info, o.BaseSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &gap);
  impl->ascent = static_cast<float>(ascent) * impl->scale;
  impl->descent = static_cast<float>(descent) * impl->scale;
  impl->lineGap = static_cast<float>(gap) * impl->scale;
  // Needs the scaled ascent for its height, and must come before any baking, since Bake copies the
  // box.
  impl->MakeFallback();

  // Tallest first: shelves then fill with glyphs of like height and the atlas stays small.
  std::vector<std::pair<int, char32_t>> load;
  for (char32_t c : CommonCharacters()) {
    const int index = GlyphIndex(impl->info, c);
    if (index == 0) continue;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl->info, index, impl->scale, impl->scale, &x0, &y0, &x1, &y1);
    // The box's top minus its bottom is the negated height, so an ascending sort puts a 36 pixel
    // glyph (-36) ahead of a 10 pixel one (-10), and blanks come last.
    load.emplace_back(y0 - y1, c);
  }
  std::stable_sort(load.begin(), load.end());
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<Font> font(new Font(std::move(impl)));
  for (const auto& [height, c] : load) font->GetGlyph(c);
  return {std::move(font), {}};
}

std::u32string_view Font::CommonCharacters() {
  static const std::u32string chars = MakeCommonCharacters();
  return chars;
}

const std::string& Font::Name() const { return _impl->name; }
float Font::BaseSize() const { return _impl->options.BaseSize; }
float Font::Ascent() const { return _impl->ascent; }
float Font::Descent() const { return _impl->descent; }
// Descent is negative, so subtracting it adds: 44 - (-11) + 0 gives 55.
float Font::LineHeight() const { return _impl->ascent - _impl->descent + _impl->lineGap; }
const GlyphAtlas& Font::Atlas() const { return _impl->atlas; }

// Asks the font and not the atlas, so this can be true for a character that GetGlyph shows as a
// box because the atlas was full.
bool Font::HasCharacter(char32_t c) const { return GlyphIndex(_impl->info, c) != 0; }

const Glyph& Font::GetGlyph(char32_t c) {
  auto it = _impl->glyphs.find(c);
  // An unordered_map keeps its elements in place when it rehashes, and nothing is erased here, so
  // references handed out earlier stay valid.
  if (it == _impl->glyphs.end()) it = _impl->glyphs.emplace(c, _impl->Bake(c)).first;
  return it->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left character fills the high 32 bits, so "AV" and "VA" get separate entries. Zero results
  // are cached as well, which spares pairs without kerning a second search.
  const std::uint64_t key = static_cast<std::uint64_t>(left) << 32 | right;
  auto it = _impl->kerning.find(key);
  if (it != _impl->kerning.end()) return it->second;
  const int a = GlyphIndex(_impl->info, left);
  const int b = GlyphIndex(_impl->info, right);
  const float k =
      a && b ? static_cast<float>(stbtt_GetGlyphKernAdvance(&_impl->info, a, b)) * _impl->scale : 0.f;
  _impl->kerning.emplace(key, k);
  return k;
}

}  // namespace eng
