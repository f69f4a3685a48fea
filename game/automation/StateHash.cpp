/*
 * Writes the running game's outcome as plain text and boils that text, or a whole content folder,
 * down to one 64-bit number. StateText gathers the facts from the given content and from the
 * level, grid and screen singletons, so it describes whatever is live at the moment of the call.
 * StateHash only hashes that text, which means two equal texts give equal hashes and a diff of the
 * texts explains unequal ones. ContentHash feeds the same Fnv1a with file names and bytes instead.
 */
#include "game/automation/StateHash.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/automation/GameSession.h"
#include "game/automation/ScreenNames.h"
#include "game/data/BaseData.h"
#include "game/data/UnitData.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSO.h"
#include "game/units/Unit.h"

namespace mk {

// Mixes each byte into the running value, so feeding "ab" at once or "a" and then "b" ends in the
// same value. The multiplication wraps at 64 bits, as unsigned arithmetic does.
void Fnv1a::Add(std::string_view bytes) {
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xE9 would widen to a value with all its upper bits
    // set; the cast keeps the hash the same on every platform.
    value ^= static_cast<unsigned char>(c);
    value *= 1099511628211ull;
  }
}

std::string HashText(std::uint64_t hash) {
  // Sixteen digits and the closing null; 255 comes out as 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string StateText(const GameContent& content) {
  std::ostringstream out;
  const LevelSO* level = LevelCreateManager::GetLevelSO();
  out << "level " << (level ? level->Name() : "-");
  if (LevelManager::HasInstance())
    out << " complete " << LevelManager::Instance()->IsLevelComplete() << " fail "
        << LevelManager::Instance()->IsLevelFail();
  out << "\n";
  if (const GridSystem* board =
          GridManager::HasInstance() ? GridManager::Instance()->GetGridSystem() : nullptr)
    for (const GridCell* cell : board->Cells()) {
      out << "cell " << cell->GetGridPosition().x << "," << cell->GetGridPosition().z << " "
          << GridStateName(cell->GetGridState());
      // A null unit or one without data still prints "-", so the number of units in a cell and
      // their order show in the text.
      if (const auto* units = cell->GetUnitList())
        for (const eng::Ref<Unit>& unit : *units)
          out << " " << (unit && unit->GetUnitSo() ? unit->GetUnitSo()->Name() : "-");
      out << "\n";
    }
  std::vector<const BaseData*> values;
  for (const BaseData* value : content.Db().All<BaseData>()) values.push_back(value);
  // Sorting by name keeps the load order of the content files out of the hash.
  std::sort(values.begin(), values.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
  for (const BaseData* value : values)
    out << "data " << value->Name() << " " << value->parameters.Value << " " << value->parameters.TotalValue
        << "\n";
  for (const UINames screen : OpenScreens()) out << "screen " << ScreenName(screen) << "\n";
  return out.str();
}

std::uint64_t StateHash(const GameContent& content) {
  Fnv1a hash;
  hash.Add(StateText(content));
  return hash.value;
}

std::uint64_t ContentHash(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) files.push_back(std::filesystem::relative(it->path(), folder));
  // A folder that can't be opened or walked to its end gives 0, while an empty one gives Fnv1a's
  // start value.
  if (ec) return 0;
  // Directory iteration has no fixed order, so the paths are sorted before they are hashed.
  std::sort(files.begin(), files.end());
  Fnv1a hash;
  for (const auto& file : files) {
    // Forward slashes on every platform, so the same folder hashes alike on each.
    hash.Add(file.generic_string());
    // The length is given because a view built from "\0" alone would be empty. The null byte marks
    // where a name or a file ends: without it, name "ab" with bytes "c" would hash like name "a"
    // with bytes "bc".
    hash.Add(std::string_view("\0", 1));
    std::ifstream in(folder / file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    hash.Add(bytes);
    hash.Add(std::string_view("\0", 1));
  }
  return hash.value;
}

}  // namespace mk
