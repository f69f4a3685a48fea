/*
 * Turns a level definition into a running level in one pass. The static record of the level is
 * filled first, then come the mode's objects, the grid, its cells, the goals and the cleared rows,
 * and LevelManager is started last. An empty saved board selects a fresh build from the design,
 * and a filled one resumes the earlier visit.
 */
#include "game/level/LevelCreateManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/LevelMissionController.h"
#include "game/grid/BoardData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSO.h"
#include "game/level/LevelSettingSO.h"
#include "game/level/LevelSettingsManager.h"
#include "game/ui/GridCameraController.h"
#include "game/units/Unit.h"

namespace mk {

void LevelCreateManager::Awake() {
  _levelMissionController = GetGameObject().GetComponent<LevelMissionController>();
  _levelSettingsManager = GetGameObject().GetComponent<LevelSettingsManager>();
}

void LevelCreateManager::CreateLevel(LevelSO* levelSo) {
  if (!levelSo) {
    eng::Log::Error("bug!");
    return;
  }
  if (!_gridManager) _gridManager = GridManager::Instance();

  // The board data and grid settings are pointers into `levelSo`, which must outlive them; the
  // level settings are copied.
  _levelSO = levelSo;
  _boardData = &levelSo->GetBoardData();
  _levelSettings = levelSo->levelSettings;
  _gridSettings = &levelSo->gridSettings;

  // The unit kinds the design places, boosters left out.
  const GridEditorDataSO* editor = _gridSettings->editorDataSO;
  // Stands in when the grid has no editor data or no booster pack, so that no kind is left out.
  static const std::vector<const PrefabData*> noBoosters;
  _unitPack = _gridSettings->GetBoardUnits(editor && editor->boasterPack ? editor->boasterPack->pDataList
                                                                         : noBoosters);

  // A tutorial teaches the first pass through the list; replays of the list (the progress past its
  // end, so FakeLevel picks the level) skip it, so a tutorial seen once is not shown again.
  const LevelDataManager* progress = LevelDataManager::Existing();
  const bool tutorial = levelSo->tutorialActive && !(progress && progress->IsReplay());
  // The mode's objects come before LevelStart below, because the start action has to register
  // itself with LevelManager before it can be played.
  if (_levelSettingsManager)
    _levelSettingsManager->Create(levelSo->levelSettingSO, tutorial);
  else
    eng::Log::Error(
        "LevelCreateManager: no LevelSettingsManager on its object; the mode's objects are missing");

  _gridManager->CreateGrid(*_gridSettings);
  if (GridCameraController::HasInstance()) {
    const BoardSettings& board = _gridSettings->boardSettings;
    // Board width is columns times cell width: 6 columns of 1.5 give 9.
    GridCameraController::Instance()->FrameBoard(static_cast<float>(board.gridWidth) * board.gridCellSize.x);
  }

  if (_boardData->initialGridBoardData.empty()) {
    eng::Log::Info("Using Fresh Data!");
    // A fresh board is built from the design's own descriptions, so those of an earlier resumed
    // board can go.
    _resumedBoards.clear();
    _gridManager->CreateGridObjects(_gridSettings->initialGridBoards);
    BoardData::SetBoardData(*levelSo);
    BoardData::SetMissionData(*levelSo);
  } else {
    eng::Log::Info("Using Board Data!");
    eng::Log::Info("Level:" + levelSo->Name());
    // Kept past this call: the new cells hold pointers to their descriptions.
    _resumedBoards = _boardData->GetInitialGridBoard();
    _gridSettings->LoadData(_resumedBoards);
    _gridManager->CreateGridObjects(_resumedBoards);
  }

  if (_levelMissionController)
    _levelMissionController->SetLevelMission(_boardData->levelMissions);
  else
    eng::Log::Error("LevelCreateManager: no LevelMissionController on its object; the goals are not counted");
  GridCheckBottomRow::Instance()->SetRowCount(_boardData);
  const BoardSettings& size = _gridSettings->boardSettings;
  eng::Log::Info("Built " + levelSo->Name() + " (" +
                 (levelSo->levelSettingSO ? levelSo->levelSettingSO->Name() : std::string("no mode")) + ", " +
                 std::to_string(size.gridWidth) + "x" + std::to_string(size.gridHeight) + ")");
  // Runs last, so the start action finds the board, the goals and the row count in place.
  LevelManager::Instance()->LevelStart();
}

// Cells of a resumed board point into _resumedBoards, so none of them may still be in use when
// this runs.
void LevelCreateManager::ResetStatics() {
  _levelSO = nullptr;
  _boardData = nullptr;
  _levelSettings = LevelSettings{};
  _gridSettings = nullptr;
  _unitPack.clear();
  _resumedBoards.clear();
}

}  // namespace mk
