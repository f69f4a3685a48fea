// The kind of a catalogue entry; also picks which pack a board indexes.
#pragma once

#include <optional>
#include <string_view>

namespace mk {

enum class PrefabDataTypes {
  Cell = 0,     // a cell block covering a cell
  Unit = 1,     // a unit
  Boaster = 2,  // a booster: a unit whose actions clear cells
  Shelter = 3,  // the scene object that carries a cell
};

// "Cell", "Unit", "Boaster", "Shelter".
std::string_view PrefabDataTypeName(PrefabDataTypes type);
// The kind named `name` exactly; none for any other text.
std::optional<PrefabDataTypes> PrefabDataTypeFromName(std::string_view name);

}  // namespace mk
