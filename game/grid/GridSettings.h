// A level's designed grid: size, unit pack, shared packs, and one
// InitialGridBoard per board position.
#pragma once

#include <vector>

#include "game/data/PrefabDataTypes.h"
#include "game/grid/BoardSettings.h"
#include "game/grid/GridEditorDataSO.h"
#include "game/grid/InitialGridBoard.h"

namespace mk {

struct GridSettings {
  BoardSettings boardSettings;
  const PrefabDataPackSO* unitPack = nullptr;
  const GridEditorDataSO* editorDataSO = nullptr;
  std::vector<InitialGridBoard> initialGridBoards;

  // The entry `id` of the kind's pack; an id past the end draws a random entry; null for no pack.
  const PrefabData* GetPrefabData(int id, PrefabDataTypes tabName) const;
  // Index of `selectedData` in the kind's pack; 0 when absent, unset, or kind Shelter.
  int FindIds(PrefabDataTypes selectedTab, const PrefabData* selectedData) const;
  // Ids to references for every board of `data`, in order.
  void LoadData(std::vector<InitialGridBoard>& data) const;
  // Distinct first units of the design, in order of appearance, minus `removeSomeData`.
  std::vector<const PrefabData*> GetBoardUnits(const std::vector<const PrefabData*>& removeSomeData) const;
  // Boards whose state is Cell.
  int GetTotalLockCellCount() const;
  // How many of `prefabData` the design holds (units on Cell/Unit boards, or blocks on Cell boards).
  int GetBoardSpecificPrefabCount(const PrefabData* prefabData) const;
  // Back to a blank board of closed cells.
  void SettingsSet();
};

}  // namespace mk
