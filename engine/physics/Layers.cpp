/*
 * Keeps one process-wide table of layer names and turns indices or names into masks. Set is the
 * only way to change the table, and it keeps each non-empty name on a single layer, so a lookup
 * can stop at its first match. Names are compared exactly, including case.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace eng {
namespace {

std::array<std::string, Layers::kCount>& Names() {
  // Built on first use, so static initialisers elsewhere can already look up names.
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

bool InRange(int index) { return index >= 0 && index < Layers::kCount; }

}  // namespace

bool Layers::IsBuiltIn(int index) {
  // Must list the same indices that Names() fills in.
  return index == 0 || index == 1 || index == 2 || index == 4 || index == 5;
}

bool Layers::Set(int index, std::string_view name) {
  if (!InRange(index)) {
    Log::Error("Layers::Set: layer " + std::to_string(index) + " is outside 0..31");
    return false;
  }
  if (IsBuiltIn(index)) {
    Log::Error("Layers::Set: layer " + std::to_string(index) + " is built in (\"" + Names()[index] +
               "\"); name a user layer (3, 6..31)");
    return false;
  }
  // Freeing a layer skips the duplicate check, since unnamed layers all share the empty name.
  if (!name.empty()) {
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != index) {
      Log::Error("Layers::Set: \"" + std::string(name) + "\" already names layer " +
                 std::to_string(existing));
      return false;
    }
  }
  Names()[static_cast<std::size_t>(index)] = std::string(name);
  return true;
}

int Layers::NameToLayer(std::string_view name) {
  // Without this, an empty name would match the first unnamed layer, 3 at start-up.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

// The reference points into the table, so a later Set on that layer changes the text it shows.
const std::string& Layers::LayerToName(int index) {
  static const std::string empty;
  return InRange(index) ? Names()[static_cast<std::size_t>(index)] : empty;
}

LayerMask LayerMask::FromLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) {
    Log::Error("LayerMask::FromLayer: layer " + std::to_string(layer) + " is outside 0..31");
    return Nothing();
  }
  return LayerMask(1u << layer);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) {
      Log::Warning("LayerMask::GetMask: no layer is named \"" + std::string(name) + "\"; skipped");
      continue;
    }
    // "Water" and "UI" give bits 4 and 5, so 0x30; repeating a name changes nothing.
    mask.Value |= 1u << layer;
  }
  return mask;
}

}  // namespace eng
