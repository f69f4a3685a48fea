/*
 * Turns saved pack indices into catalogue entries and back, and answers counting questions about a
 * level's design. GetPrefabData and FindIds both choose their list through PackFor, so an index
 * and a reference speak of the same pack. LoadData works on the boards it is handed, while the
 * counts and GetBoardUnits read initialGridBoards, the list that SettingsSet rebuilds.
 */
#include "game/grid/GridSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mk {

namespace {

// Units come from the level's own pack and the other kinds from the shared editor data; when that
// data is unset they give null, which the callers treat as no pack.
const PrefabDataPackSO* PackFor(const GridSettings& s, PrefabDataTypes tab) {
  switch (tab) {
    case PrefabDataTypes::Cell:
      return s.editorDataSO ? s.editorDataSO->cellStatePack : nullptr;
    case PrefabDataTypes::Unit:
      return s.unitPack;
    case PrefabDataTypes::Boaster:
      return s.editorDataSO ? s.editorDataSO->boasterPack : nullptr;
    case PrefabDataTypes::Shelter:
      return s.editorDataSO ? s.editorDataSO->cellShelters : nullptr;
  }
  return nullptr;
}

}  // namespace

const PrefabData* GridSettings::GetPrefabData(int id, PrefabDataTypes tabName) const {
  const PrefabDataPackSO* pack = PackFor(*this, tabName);
  if (!pack) return nullptr;
  // With a count of 5, ids 0 to 4 are used as they stand, while 5 or -1 is replaced by a draw, so
  // two calls with the same bad id can return different entries.
  const int count = static_cast<int>(pack->pDataList.size());
  // This has to come before the draw below, which needs at least one entry to choose from.
  if (count == 0) {
    eng::Log::Warning("GridSettings::GetPrefabData: pack '" + pack->Name() + "' is empty; add entries to it");
    return nullptr;
  }
  // An id that fell out of a shortened pack (or a negative one from a damaged save) picks any entry.
  if (id >= count || id < 0) id = eng::Random::Range(0, count);
  return pack->pDataList[static_cast<std::size_t>(id)];
}

int GridSettings::FindIds(PrefabDataTypes selectedTab, const PrefabData* selectedData) const {
  if (selectedTab == PrefabDataTypes::Shelter) return 0;
  const PrefabDataPackSO* pack = PackFor(*this, selectedTab);
  if (!pack) return 0;
  // A negative index is lifted to 0, so the result alone does not tell an absent entry from the
  // first one.
  return std::max(pack->IndexOf(selectedData), 0);
}

void GridSettings::LoadData(std::vector<InitialGridBoard>& data) const {
  for (InitialGridBoard& board : data) {
    const InitialGridBoardData& ids = board.initialGridBoardData;
    const std::optional<GridState> state = GridStateFromId(ids.gridStateId);
    if (!state)
      eng::Log::Warning("GridSettings::LoadData: state id " + std::to_string(ids.gridStateId) +
                        " names no cell state; the cell reads as closed");
    board.gridState = state.value_or(GridState::Close);
    board.x = ids.x;
    board.z = ids.z;
    board.cellShelter = GetPrefabData(ids.cellShelterId, PrefabDataTypes::Shelter);
    // Both lists are emptied before filling, so loading the same boards twice does not double
    // their content.
    board.cells.clear();
    // An id that resolves to nothing still adds a null, which keeps the list as long as the ids
    // and the stack at its saved height.
    for (const eng::Vec3& id : ids.cellIds)
      board.cells.push_back(GetPrefabData(static_cast<int>(id.y), PrefabDataTypes::Cell));
    board.units.clear();
    for (const eng::Vec3& id : ids.unitIds) {
      // For example, (1, 3, 0) is entry 3 of the booster pack and (0, 3, 0) is entry 3 of the unit
      // pack.
      const PrefabDataTypes tab =
          static_cast<int>(id.x) == 1 ? PrefabDataTypes::Boaster : PrefabDataTypes::Unit;
      board.units.push_back(GetPrefabData(static_cast<int>(id.y), tab));
    }
  }
}

std::vector<const PrefabData*> GridSettings::GetBoardUnits(
    const std::vector<const PrefabData*>& removeSomeData) const {
  std::vector<const PrefabData*> result;
  for (const InitialGridBoard& board : initialGridBoards) {
    if (board.units.empty()) continue;
    const PrefabData* first = board.units.front();
    if (std::find(result.begin(), result.end(), first) == result.end()) result.push_back(first);
  }
  // Filtering keeps the order: first units A, B, A, C with B in removeSomeData give A, C.
  std::erase_if(result, [&](const PrefabData* p) {
    return std::find(removeSomeData.begin(), removeSomeData.end(), p) != removeSomeData.end();
  });
  return result;
}

int GridSettings::GetTotalLockCellCount() const {
  return static_cast<int>(
      std::count_if(initialGridBoards.begin(), initialGridBoards.end(),
                    [](const InitialGridBoard& b) { return b.gridState == GridState::Cell; }));
}

int GridSettings::GetBoardSpecificPrefabCount(const PrefabData* prefabData) const {
  int count = 0;
  for (const InitialGridBoard& board : initialGridBoards) {
    // A board is matched by its first unit alone and then adds its whole unit list, so a matching
    // board with three units adds 3.
    if (!board.units.empty() && board.units.front() == prefabData) {
      // Units standing under blocks count too.
      if (board.gridState == GridState::Cell || board.gridState == GridState::Unit)
        count += static_cast<int>(board.units.size());
    } else if (board.gridState == GridState::Cell) {
      // Reached only when the first unit is not the one sought; each matching block in the stack
      // adds one.
      count += static_cast<int>(std::count(board.cells.begin(), board.cells.end(), prefabData));
    }
  }
  return count;
}

void GridSettings::SettingsSet() {
  boardSettings.OtoWith();
  initialGridBoards.clear();
  // The entries are looked up once before the loops, so an empty pack logs one warning instead of
  // one per board.
  const PrefabData* shelter = GetPrefabData(0, PrefabDataTypes::Shelter);
  const PrefabData* cell = GetPrefabData(0, PrefabDataTypes::Cell);
  const PrefabData* unit = GetPrefabData(0, PrefabDataTypes::Unit);
  // Rows are the outer loop here, while GridSystem creates its cells column by column, so an index
  // into one list does not fit the other.
  for (std::int32_t z = 0; z < boardSettings.gridHeight; ++z) {
    for (std::int32_t x = boardSettings.GetStartValue(); x < boardSettings.GetEndValue(); ++x) {
      InitialGridBoard board;
      board.gridState = GridState::Close;
      board.x = x;
      board.z = z;
      board.cellShelter = shelter;
      board.cells = {cell};
      board.units = {unit};
      // These ids mirror the references above, index 0 in each pack with selector 0 for the unit
      // pack, so LoadData resolves them to the same entries.
      board.initialGridBoardData = {.gridStateId = 0,
                                    .x = x,
                                    .z = z,
                                    .cellShelterId = 0,
                                    .unitIds = {eng::Vec3{0.f}},
                                    .cellIds = {eng::Vec3{0.f}}};
      initialGridBoards.push_back(std::move(board));
    }
  }
}

}  // namespace mk
