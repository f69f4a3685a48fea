// The first tower-defence level as a scripted lesson: five overlay steps
// (place a tower, place another on the reshaped board, a third, the whole
// board opened, the first wave), with play paused while a step changes and the
// slots closed and reopened around it. It is the level's start action.
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/WorkAction.h"
#include "game/rules/GridPosition.h"
#include "game/rules/GridState.h"

namespace mk {

class BaseData;
class IngameUi;
class WavePackSO;

class TowerDefenceTutorialLevelStartAction : public WorkAction {
 public:
  static constexpr int kStateCount = 5;

  struct State {
    eng::Ref<eng::GameObject> stateParent;     // the step's overlay
    eng::Ref<eng::GameObject> touchingParent;  // its touch prompt; optional
    eng::Ref<eng::CanvasGroup> uiFade;         // the backdrop
    eng::Ref<eng::CanvasGroup> uiContent;      // the text
    eng::Ref<eng::CanvasGroup> punchContent;   // an element that pops in
  };

  std::array<State, kStateCount> states;
  int currentState = 0;
  BaseData* waveHealthData = nullptr;
  const WavePackSO* wavePack = nullptr;  // the lesson's waves

  // Finds the head-up frame and hides it.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Listens to placements from here on.
  void Start() override;
  void ActionPlay() override;

  bool TutorialEnded() const { return _tutorialEnd; }

 private:
  void OnTouching(bool stat);
  void NextState();
  void Pause(bool paused);
  void Pop(eng::GameObject* element);
  void SetCell(GridPosition at, GridState state);
  eng::Routine StateZeroActionIe();
  eng::Routine ReshapeStepIe(int step);
  eng::Routine RevealIe(State s, float textAfter);
  eng::Routine StateTreeActionIe();
  eng::Routine StateFourActionIe();

  eng::Ref<IngameUi> _inGame;
  State _oldState;
  bool _tutorialEnd = false;
  eng::Subscription _touching, _placements;
};

}  // namespace mk
