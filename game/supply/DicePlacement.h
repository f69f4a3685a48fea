// Two dice that slide in from beyond the right of the view into a main slot
// and a second slot, dealt from a dice pack's order on the first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace mk {

class DicePackSO;
class PrefabData;

class DicePlacement : public eng::Component {
 public:
  static constexpr float SlotMoveSpeed = 0.2f;  // seconds a dice takes to slide into its slot
  static constexpr int OrderLength = 30;        // entries an empty order is filled with
  static constexpr float StartHeight = 1.25f;

  struct Dices {
    eng::Ref<eng::GameObject> mainDice, secondDice;
  } dices;
  DicePackSO* dicePackSO = nullptr;
  struct SlotElements {
    eng::Ref<eng::GameObject> mainSlot, secondSlot, diceParent;
  } slotElements;
  float slotSpace = 4.f;  // how far right of the view's corner the dice start
  eng::Vec3 _outOffScreenPos{0.f};

  void Start() override;

  // An order of at most one entry gets OrderLength more, cycling through the kinds in order.
  static void FillOrder(DicePackSO& pack);

 private:
  // A copy of the kind's dice at the start position inside the parent, sliding to `slot`.
  eng::GameObject* Deal(const PrefabData* kind, eng::GameObject* slot);
};

}  // namespace mk
