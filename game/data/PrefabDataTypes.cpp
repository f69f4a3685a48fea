/*
 * Maps entry kinds to their content names and back, with the switch as the single source of the
 * spellings.
 */
#include "game/data/PrefabDataTypes.h"

namespace mk {

std::string_view PrefabDataTypeName(PrefabDataTypes type) {
  switch (type) {
    case PrefabDataTypes::Cell:
      return "Cell";
    case PrefabDataTypes::Unit:
      return "Unit";
    case PrefabDataTypes::Boaster:
      return "Boaster";
    case PrefabDataTypes::Shelter:
      return "Shelter";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "";
}

std::optional<PrefabDataTypes> PrefabDataTypeFromName(std::string_view name) {
  // A new kind must be added to this list as well, or its name will not be recognised.
  for (PrefabDataTypes t :
       {PrefabDataTypes::Cell, PrefabDataTypes::Unit, PrefabDataTypes::Boaster, PrefabDataTypes::Shelter})
    if (PrefabDataTypeName(t) == name) return t;
  return std::nullopt;
}

}  // namespace mk
