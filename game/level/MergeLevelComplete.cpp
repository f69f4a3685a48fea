/*
 * Plays the win as a timed routine: input and timer stop, the units show a merge, their cells
 * close, confetti plays, and only then is LevelDataManager told. The waits add up to 0.9 seconds,
 * which the effects get before the completion screen is asked for.
 */
#include "game/level/MergeLevelComplete.h"

#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "game/economy/LevelTimer.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridObjectsManager.h"
#include "game/level/LevelDataManager.h"
#include "game/ui/ConfettiEffectInScene.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/UIEvents.h"
#include "game/units/Unit.h"

namespace mk {

void MergeLevelComplete::ActionPlay() { StartRoutine(ActionIe()); }

eng::Routine MergeLevelComplete::ActionIe() {
  eng::Time::SetTimeScale(1.f);
  UIEvents::OnPopupActive(true);  // no more board input
  if (LevelTimer::HasInstance()) LevelTimer::Instance()->StopTimer();
  co_await eng::Wait(0.3f);

  FeedbackController::Instance()->Play(FeedbackNames::MergeFeedbacks);
  // Held as a separate list, so the state changes below cannot alter what is being looped over.
  const std::vector<eng::Ref<CellShelter>> unitCells = GridObjectsManager::GetCellObjects(GridState::Unit);
  for (const eng::Ref<CellShelter>& shelter : unitCells) {
    if (!shelter || !shelter->GetGridCell()) continue;
    // Started on the unit and not awaited, so all the units merge side by side.
    if (Unit* unit = shelter->GetGridCell()->GetBaseUnit()) unit->StartRoutine(unit->FakeMerge());
  }
  // Only the look: the register and the saved board stay as they were.
  for (const eng::Ref<CellShelter>& shelter : unitCells)
    if (shelter) shelter->StateChanger(GridState::Close);
  co_await eng::Wait(0.1f);

  ConfettiEffectInScene::Instance()->PlayConfettiEffect();
  co_await eng::Wait(0.5f);

  LevelDataManager::Instance()->LevelDone();
  ActionEnd();
}

}  // namespace mk
