/*
 * Translates the texts used to describe a look, shape names and hex colours, into values. Unknown
 * names and malformed colours give an empty optional, which leaves reporting to the caller.
 */
#include "game/data/Visual.h"

namespace mk {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string_view VisualShapeName(VisualShape shape) {
  switch (shape) {
    case VisualShape::Box:
      return "box";
    case VisualShape::RoundedBox:
      return "roundedBox";
    case VisualShape::Sphere:
      return "sphere";
    case VisualShape::Capsule:
      return "capsule";
    case VisualShape::Cylinder:
      return "cylinder";
    case VisualShape::Cone:
      return "cone";
  }
  return "";
}

std::optional<VisualShape> VisualShapeFromName(std::string_view name) {
  // A new shape needs an entry here as well as in the switch above, or its name is not found.
  for (VisualShape s : {VisualShape::Box, VisualShape::RoundedBox, VisualShape::Sphere, VisualShape::Capsule,
                        VisualShape::Cylinder, VisualShape::Cone})
    if (VisualShapeName(s) == name) return s;
  return std::nullopt;
}

std::optional<eng::Vec3> ParseHexColor(std::string_view text) {
  // The length test also keeps the indexing below in bounds; short forms such as "#fff" are
  // refused.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(text[1 + 2 * i]);
    const int lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // In "#f6d743" the first pair is 15 * 16 + 6 = 246, which becomes about 0.965.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return eng::Vec3{channels[0], channels[1], channels[2]};
}

}  // namespace mk
