// The 32 layer names, shared by the whole process. Layers 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in;
// the game names the others at start-up.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;

  // Names a user layer; an empty name frees it. Refuses (and logs) built-in
  // layers, indices outside 0..31 and a name another layer already has.
  static bool Set(int index, std::string_view name);
  // Layer index of a name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // Name of a layer; empty when unnamed or out of range.
  static const std::string& LayerToName(int index);
  static bool IsBuiltIn(int index);
};

}  // namespace eng
