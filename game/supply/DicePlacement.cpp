/*
 * Deals two dice from a pack when the component starts. Start works out a point beyond the right
 * of the view, makes sure the pack has an order, and has Deal create a dice for each slot and
 * slide it in. With no pack or too few kinds it logs an error and deals nothing.
 */
#include "game/supply/DicePlacement.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "game/data/DicePackSO.h"
#include "game/data/DiceSO.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/ui/FeedbackController.h"

namespace mk {

void DicePlacement::FillOrder(DicePackSO& pack) {
  // An order of two or more entries is left as it is. The test for empty selectedDices also
  // protects the remainder below from dividing by zero.
  if (pack.diceOrder.size() > 1 || pack.selectedDices.empty()) return;
  // Three kinds fill an empty order with ten rounds of first, second, third. An order that already
  // has one entry keeps it in front and ends with 31.
  for (int i = 0; i < OrderLength; ++i)
    pack.diceOrder.push_back(pack.selectedDices[static_cast<std::size_t>(i) % pack.selectedDices.size()]);
}

void DicePlacement::Start() {
  // The corner's point at depth 0 (the camera itself for a perspective view), moved right.
  if (eng::Camera* camera = eng::Camera::Main()) {
    const eng::Vec3 corner = camera->ScreenToWorldPoint(
        {static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height()), 0.f});
    // Only the corner's x is used. With a corner at x = 3 and the default slotSpace of 4, the dice
    // start at (7, 1.25, 0).
    _outOffScreenPos = {corner.x + slotSpace, StartHeight, 0.f};
  }
  if (!dicePackSO) {
    eng::Log::Error("DicePlacement: no dice pack; name one in the template's 'dicePack'");
    return;
  }
  // This extends the pack itself, not a copy, so whoever uses the same pack afterwards finds the
  // order already filled.
  FillOrder(*dicePackSO);
  const auto& order = dicePackSO->diceOrder;
  if (order.size() < 2) {
    eng::Log::Error("DicePlacement: dice pack '" + dicePackSO->Name() + "' has no dice kinds to deal");
    return;
  }
  dices.mainDice = Deal(order[0], slotElements.mainSlot.Get());
  dices.secondDice = Deal(order[1], slotElements.secondSlot.Get());
}

eng::GameObject* DicePlacement::Deal(const PrefabData* kind, eng::GameObject* slot) {
  // The cast gives null for a null kind as well as for a wrong type, so one test covers both, and
  // the message prints a question mark when there is no name.
  const auto* dice = dynamic_cast<const DiceSO*>(kind);
  if (!dice || !slot) {
    eng::Log::Error("DicePlacement: '" + (kind ? kind->Name() : std::string("?")) +
                    "' is not a dice kind, or a slot is missing");
    return nullptr;
  }
  eng::GameObject* go = PrefabCreatorScript::CreateInsideParent(dice->dicePrefab, slotElements.diceParent.Get(), dice);
  if (!go) return nullptr;
  go->GetTransform().SetLocalPosition(_outOffScreenPos);
  // The callback captures nothing, so it does not depend on this component still existing when the
  // slide ends.
  eng::Tween::LocalMove(go->GetTransform(), slot->GetTransform().Position(), SlotMoveSpeed).OnComplete([] {
    if (FeedbackController::HasInstance()) FeedbackController::Instance()->Play(FeedbackNames::DiceLand);
  });
  return go;
}

}  // namespace mk
