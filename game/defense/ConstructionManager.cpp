/*
 * Runs a tower's build phase as one routine. Awake hides the scaffold and sets the bar and area to
 * their start; Activate hides the unit's model and starts WorkIe, which moves the scaffold in,
 * drains the bar, shows the model again and calls the unit's show action. The unit and model are
 * tested again after the waits, in case they are gone by then.
 */
#include "game/defense/ConstructionManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UnitData.h"
#include "game/ui/AnimManager.h"
#include "game/ui/FeedbackController.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

// A missing marker counts as the parent's origin.
eng::Vec3 LocalOf(const eng::Ref<eng::GameObject>& marker) {
  return marker ? marker->GetTransform().LocalPosition() : eng::Vec3{0.f};
}

}  // namespace

void ConstructionManager::Awake() {
  if (constructionElementsParent) constructionElementsParent->SetActive(false);
  const ConstructionElements& e = constructionElements;
  const eng::Vec3 start = LocalOf(e.constructionAreaStartPos);
  if (e.constructBarParent) e.constructBarParent->GetTransform().SetLocalPosition(start);
  if (e.constructAreaParent) e.constructAreaParent->GetTransform().SetLocalPosition(start);
  if (e.constructBar) e.constructBar->SetFillAmount(0.f);
}

float ConstructionManager::BarFill() const {
  return constructionElements.constructBar ? constructionElements.constructBar->FillAmount : 0.f;
}

void ConstructionManager::Activate(Unit* unit) {
  // A call during a build is dropped, so two routines do not drain the same bar.
  if (_isWorkingToComplete || !unit) return;
  _isWorkingToComplete = true;
  _unit = unit;
  _buildParent = unit->animManager ? unit->animManager->animParent.Get() : nullptr;
  if (_buildParent) _buildParent->SetActive(false);
  StartRoutine(WorkIe());
}

eng::Routine ConstructionManager::WorkIe() {
  ConstructionElements& e = constructionElements;
  if (constructionElementsParent) constructionElementsParent->SetActive(true);
  if (e.constructBarParent)
    eng::Tween::LocalMove(e.constructBarParent->GetTransform(), LocalOf(e.constructionBarEndPos), 0.25f);
  if (e.constructAreaParent)
    eng::Tween::LocalMove(e.constructAreaParent->GetTransform(), eng::Vec3{0.f}, 0.25f);
  // As long as the two moves above, so the bar starts to drain once they are done.
  co_await eng::Wait(0.25f);

  // Without a unit or its data the time is 0, so the loop is skipped and the build completes right
  // after the moves.
  const float total = _unit && _unit->GetUnitSo() ? _unit->GetUnitSo()->attributes.constructTime : 0.f;
  float remaining = total;
  while (remaining > 0.f) {
    // With a total of 2 s and a step of 0.02 s, the first pass fills 1.98 / 2 = 0.99 and the bar
    // empties after about 100 passes. The clamp catches a last step that goes below 0.
    remaining -= eng::Time::FixedDeltaTime();
    if (e.constructBar)
      e.constructBar->SetFillAmount(total > 0.f ? std::clamp(remaining / total, 0.f, 1.f) : 0.f);
    co_await eng::NextPhysicsStep();
  }

  if (constructionElementsParent) constructionElementsParent->SetActive(false);
  if (_buildParent) _buildParent->SetActive(true);
  CompleteParticle();
  if (_unit && _unit->animManager) _unit->animManager->PunchScale();
  // This must be set before PlayShowAction below, or the show action would find the build not yet
  // done. It stays set until the end of that frame.
  _isComplete = true;
  _isWorkingToComplete = false;
  co_await eng::Wait(0.5f);
  if (_unit) _unit->PlayShowAction();
  co_await eng::EndOfFrame();
  // A later show action of the same tower builds again.
  _isComplete = false;
}

void ConstructionManager::CompleteParticle() {
  const ConstructionElements& e = constructionElements;
  if (e.completeFeedback) FeedbackController::Instance()->Play(*e.completeFeedback);
  if (!e.completeParticle.Empty())
    PrefabCreatorScript::CreateInPosition(e.completeParticle, GetTransform().Position(),
                                          _unit ? _unit->GetUnitSo() : nullptr);
}

}  // namespace mk
