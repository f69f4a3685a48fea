// How a catalogue entry looks, in a few primitives: the renderer builds the
// entry's model from it and draws its icon from the same description, so the
// game needs no art files.
//   {"shape": "capsule", "color": "#f6d743", "size": [0.5, 0.6, 0.5],
//    "parts": [{"shape": "cone", "color": "#e8762b", "size": [0.1, 0.15, 0.1], "offset": [0, 0.1, 0.3]}]}
// Sizes are in board units (a cell is 1 wide); a part's offset is from its
// parent's centre, and parts may have parts of their own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace mk {

enum class VisualShape { Box, RoundedBox, Sphere, Capsule, Cylinder, Cone };

struct Visual {
  VisualShape shape = VisualShape::Box;
  eng::Vec3 color{1.f};  // linear 0..1, from "#rrggbb"
  eng::Vec3 size{1.f};
  eng::Vec3 offset{0.f};
  std::vector<Visual> parts;
};

// "box", "roundedBox", "sphere", "capsule", "cylinder", "cone".
std::string_view VisualShapeName(VisualShape shape);
std::optional<VisualShape> VisualShapeFromName(std::string_view name);
// "#rrggbb" (either case) as 0..1 channels; none for anything else.
std::optional<eng::Vec3> ParseHexColor(std::string_view text);

}  // namespace mk
