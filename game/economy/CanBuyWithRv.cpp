/*
 * Switches between two visuals by whether the price can be paid; with no buy visual, the
 * alternative is shown whatever the balance.
 */
#include "game/economy/CanBuyWithRv.h"

#include "game/economy/MonetizationManager.h"

namespace mk {

void CanBuyWithRv::OnEventRaised() {
  eng::GameObject* buy = childElements.defaultState.Get();
  if (buy) buy->SetActive(MonetizationManager::CanPay(buyPrice));
  const bool buyShown = buy && buy->ActiveSelf();
  if (eng::GameObject* rv = rvElements.rvWatchState.Get()) rv->SetActive(!buyShown);
}

}  // namespace mk
