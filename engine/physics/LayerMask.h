// A set of layers as 32 bits, bit i for layer i.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace eng {

struct LayerMask {
  std::uint32_t Value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t value) : Value(value) {}

  static constexpr LayerMask Everything() { return LayerMask(0xffffffffu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  // Every layer but "Ignore Raycast": what queries use unless told otherwise.
  static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << 2)); }
  // Mask of one layer; empty (and logged) for an index outside 0..31.
  static LayerMask FromLayer(int layer);
  // Mask of named layers; unknown names are logged and skipped.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (Value & (1u << layer)) != 0;
  }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(Value | o.Value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(Value & o.Value); }
  constexpr LayerMask operator~() const { return LayerMask(~Value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace eng
