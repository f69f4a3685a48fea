/*
 * Replays a recorded purchase through the tag's BuyEvent, passing by the payment and the record
 * writing in Buy.
 */
#include "game/economy/BuyDataCheck.h"

#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"

namespace mk {

void BuyDataCheck::Start() {
  if (!baseData || !MathFormulas::GetBoolFromString(baseData->parameters.Value)) return;
  if (CanBuyControl* tag = canBuyControl.Get()) tag->BuyEvent();
}

}  // namespace mk
