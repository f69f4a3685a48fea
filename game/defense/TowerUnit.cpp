/*
 * Takes a tower from placement through building and its actions to active turrets, and later
 * through merging or death. PlayShowAction either hands the tower to its construction manager or
 * starts the actions; their end callbacks meet in EndAction, and the last one leads to Activate,
 * which gives the turrets their multipliers and switches them on. Merging runs through MoveTo for
 * a tower that joins another and through DestroyAnim for the one that receives it. DestroyUnit
 * switches the turrets off again.
 */
#include "game/defense/TowerUnit.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/data/UnitData.h"
#include "game/defense/ConstructionManager.h"
#include "game/defense/DamageableUnit.h"
#include "game/defense/UnitAttackManager.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/ui/AnimManager.h"
#include "game/units/UnitActionSO.h"
#include "game/units/UnitEventManager.h"
#include "game/units/UnitManager.h"

namespace mk {

void TowerUnit::Awake() {
  for (UnitAttackManager* turret : GetGameObject().GetComponentsInChildren<UnitAttackManager>(true))
    _attackManagers.emplace_back(turret);
}

void TowerUnit::SetGridCell(GridCell* newGridCell) {
  GridBaseUnit::SetGridCell(newGridCell);
  UnitManager::Instance()->SetUnitInCreateList(this);
}

void TowerUnit::SetGridCellFast(GridCell* newGridCell) {
  if (constructionManager) constructionManager->CompleteEvent();
  GridBaseUnit::SetGridCellFast(newGridCell);
  UnitManager::Instance()->SetUnitInCreateList(this);
}

void TowerUnit::PlayShowAction() {
  // A tower without a construct time skips this block and leaves isOnAction as it was. A call made
  // once the build is complete clears the flag and goes on to the actions.
  if (UnitPrefabData && UnitPrefabData->attributes.constructTime != 0.f) {
    if (constructionManager && !constructionManager->CheckIsComplete()) {
      isOnAction = true;  // busy towers take no hits
      constructionManager->Activate(this);
      return;
    }
    isOnAction = false;
  }
  if (!UnitPrefabData) return;
  for (const UnitActionSO* action : UnitPrefabData->actions)
    if (action)
      action->ActionStart(CurrentGridCell,
                          [self = eng::Ref<TowerUnit>(this)] {
                            if (self) self->EndAction();
                          },
                          {}, {});
}

void TowerUnit::EndAction() {
  ++_endActionCount;
  const int actionCount = UnitPrefabData ? static_cast<int>(UnitPrefabData->actions.size()) : 0;
  // With two actions the first end returns here and the second goes on to report the tower and
  // activate it.
  if (_endActionCount < actionCount) return;
  MissionEventListener::OnItemCollected(UnitPrefabData, &GetGameObject());
  UnitEventManager::Instance()->ActionEnd();
  Activate();
}

void TowerUnit::Activate() {
  if (!UnitPrefabData) return;
  const Attributes& a = UnitPrefabData->attributes;
  if (damageableUnit) damageableUnit->SetStats(this, a);
  const int count = static_cast<int>(_attackManagers.size());
  for (int i = 0; i < count; ++i) {
    UnitAttackManager* turret = _attackManagers[static_cast<std::size_t>(i)].Get();
    if (!turret) continue;
    // Both setters change the turret's current stats in place, so their order counts: the speed
    // step per turret is subtracted after the multiplication and is not scaled by it.
    turret->SetMultiplierAttributes(a);
    turret->SetMultipleTurretSettings(count, i);
  }
  ControlAttackManagers(true);
}

void TowerUnit::ControlAttackManagers(bool stat) {
  for (const eng::Ref<UnitAttackManager>& turret : _attackManagers)
    if (turret) turret->Control(stat);
}

// Tells whether a turret is switched on, not whether it has a target or is firing.
bool TowerUnit::IsShooting() const {
  for (const eng::Ref<UnitAttackManager>& turret : _attackManagers)
    if (turret && turret->IsActive()) return true;
  return false;
}

void TowerUnit::EvolutionUnit() { StartRoutine(EvoAnimIe()); }

eng::Routine TowerUnit::EvoAnimIe() {
  co_await eng::Wait(0.1f);
  eng::GameObject* effect = levelUpEffect.Get();
  if (!effect) co_return;
  eng::Transform& t = effect->GetTransform();
  // Scaled to zero before it is shown, so the effect does not flash up at full size.
  t.SetLocalScale(eng::Vec3{0.f});
  effect->SetActive(true);
  eng::Sequence()
      .Append(eng::Tween::Scale(t, 1.25f, 0.05f))
      .Append(eng::Tween::PunchScale(t, eng::Vec3{0.5f}, 0.25f, 10, 1.f).SetEase(eng::Ease::OutElastic))
      .Append(eng::Tween::Scale(t, 1.f, 0.25f));
  // The sequence takes 0.05 + 0.25 + 0.25 = 0.55 seconds, so the effect stands still for about
  // 0.95 seconds before it shrinks.
  co_await eng::Wait(1.5f);
  if (!levelUpEffect) co_return;
  const eng::Ref<eng::GameObject> shown(effect);
  eng::Tween::Scale(t, 0.f, 0.25f).OnComplete([shown] {
    if (shown) shown->SetActive(false);
  });
}

eng::Routine TowerUnit::DestroyAnim() {
  if (animManager) animManager->LocalMoveYAndPunch();
  co_await eng::Wait(0.15f);
  IsAnimationPlaying = false;
}

void TowerUnit::MoveTo(Unit* newUnit, std::function<void()> endAction) {
  if (!newUnit) return;
  if (auto* movement = newUnit->GetComponent<UnitBaseMovement>()) movement->CanMoveControl(false);
  // The base call gets an empty callback, because the real one has to wait for the glide in
  // MoveToAnotherUnit.
  Unit::MoveTo(newUnit, {});
  StartRoutine(MoveToAnotherUnit(newUnit, std::move(endAction)));
}

eng::Routine TowerUnit::MoveToAnotherUnit(eng::Ref<Unit> newUnit, std::function<void()> endAction) {
  if (newUnit->animManager) newUnit->animManager->LocalMoveYAndScale();
  GridCell* cell = newUnit->GetGridCell();
  if (CellShelter* shelter = cell ? cell->GetCellShelter() : nullptr)
    GetTransform().SetParent(&shelter->GetTransform());
  if (unitMovement) co_await unitMovement->DoLocalMoveIe(eng::Vec3{0.f}, 0.05f, false, true);
  // The callback runs while this tower still exists; in a merge it is the arrival that
  // ActionCounter counts.
  if (endAction) endAction();
  DestroyUnit();
}

void TowerUnit::DestroyUnit() {
  ControlAttackManagers(false);
  const bool killed = damageableUnit && damageableUnit->IsDeath();
  // A tower that leaves by merging keeps the cell state unchanged, since its damageable unit is
  // not dead.
  if (killed && CurrentGridCell) CurrentGridCell->SetGridState(GridState::Empty);
  if (animManager)
    animManager->ScaleDownAndDestroy();
  else
    eng::Destroy(&GetGameObject());
}

void TowerUnit::HighlightAnimation(bool isActive) {
  eng::Tween::Kill(GetTransform());
  if (!animManager) return;
  if (isActive)
    animManager->ScaleUpAndPunch();
  else
    animManager->ResetScale();
}

}  // namespace mk
