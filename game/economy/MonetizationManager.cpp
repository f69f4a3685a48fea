/*
 * Credits rewards, at once or by flying pieces, and accounts for what has not arrived. GiveReward
 * starts Create when a piece can fly, and otherwise lets Give book the amount directly. Create
 * splits the amount among collectables, which bring it back through Deliver. Amounts not yet
 * handed to a piece wait in _unsent, where the quit hook and OnDestroy settle them; _forgotten
 * lists records that must no longer be written to. Paying and the balance preview use the same
 * currency balances.
 */
#include "game/economy/MonetizationManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BaseData.h"
#include "game/data/JsonManager.h"
#include "game/data/MathFormulas.h"
#include "game/data/PrefabData.h"
#include "game/data/UiPrefabData.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableCreatorUi.h"
#include "game/economy/CollectableForUi.h"

namespace mk {
namespace {

constexpr int kPieces = 10;
constexpr float kUiPieceGap = 0.075f;
constexpr float kScatterRadius = 1.5f;

// Null when the record has no item, the item is not a UiPrefabData, or it has no data value;
// callers treat each case as "no currency".
BaseData* Balance(const EventData& eventData) {
  const auto* currency = dynamic_cast<const UiPrefabData*>(eventData.prefabData);
  return currency ? currency->baseData : nullptr;
}

std::string KindName(const EventData& eventData) {
  return eventData.prefabData ? eventData.prefabData->Name() : std::string("(none)");
}

}  // namespace

// A record without saveInPrefabData counts in its own value and tells its listeners; otherwise the
// currency's balance changes and the record's value stays as it is. The value may be negative,
// which is how Pay charges.
void MonetizationManager::Give(EventData& eventData, int value) {
  if (!eventData.saveInPrefabData) {
    eventData.value += value;
    eventData.OnDataUpdated();
    return;
  }
  BaseData* balance = Balance(eventData);
  if (!balance) {
    eng::Log::Error("MonetizationManager.Give: " + KindName(eventData) +
                    " is no currency with a data value; nothing given");
    return;
  }
  // The total is taken from the amount after the update, so these two calls must keep their order.
  balance->SetUpdate(std::to_string(value));
  balance->SetTotalValue(balance->parameters.Value);
}

// Works on copies, so no balance changes. Rewards of one currency share an entry: with plain
// addition, 100 followed by rewards of 30 and 20 ends as a single 150.
std::vector<std::pair<BaseData*, Parameters>> MonetizationManager::BalancesAfter(
    const std::vector<EventData>& rewards) {
  std::vector<std::pair<BaseData*, Parameters>> after;
  for (const EventData& reward : rewards) {
    BaseData* balance = reward.saveInPrefabData ? Balance(reward) : nullptr;
    if (!balance) continue;
    auto it =
        std::find_if(after.begin(), after.end(), [balance](const auto& b) { return b.first == balance; });
    if (it == after.end()) it = after.insert(after.end(), {balance, balance->parameters});
    Parameters& p = it->second;
    // As Give does: add to the amount, then the total follows it.
    p.Value = MathFormulas::DataCalc(balance->dataValueTypes, p.Value.empty() ? "0" : p.Value,
                                     std::to_string(reward.value));
    p.TotalValue = MathFormulas::DataCalc(balance->dataValueTypes, "0", p.Value);
  }
  return after;
}

bool MonetizationManager::CanPay(const EventData& eventData) {
  const BaseData* balance = Balance(eventData);
  if (!balance) return false;
  // Paying the last coin is allowed: a balance of 50 covers a price of 50 (0 left) but not 51
  // (-1).
  return MathFormulas::GetIntFromString(balance->parameters.Value) - eventData.value >= 0;
}

// Does nothing and reports nothing when the balance is short; a caller that needs to know asks
// CanPay first.
void MonetizationManager::Pay(EventData& eventData) {
  if (CanPay(eventData)) Give(eventData, -eventData.value);
}

void MonetizationManager::SettleUnarrived(EventData& eventData, int amount) {
  if (!eventData.saveInPrefabData || amount == 0) return;  // goal progress ends with its level
  Give(eventData, amount);
  // Saves here itself, unlike SettleBeforeQuitSave, which leaves that to the save that follows it.
  if (BaseData* balance = Balance(eventData)) balance->SaveData();
}

void MonetizationManager::SettleBeforeQuitSave(EventData& eventData, int amount) {
  if (eventData.saveInPrefabData && amount != 0) Give(eventData, amount);
}

void MonetizationManager::OnEnable() {
  _quitting = JsonManager::QuitSaving.Subscribe([this] {
    // Zeroes what is left as it credits it, so OnDestroy settles nothing for the same entry
    // afterwards.
    for (Unsent& reward : _unsent)
      if (reward.data) SettleBeforeQuitSave(*reward.data, std::exchange(reward.left, 0));
  });
}

void MonetizationManager::OnDestroy() {
  for (Unsent& reward : _unsent)
    if (reward.data) SettleUnarrived(*reward.data, reward.left);
  _unsent.clear();
}

bool MonetizationManager::Forgotten(const EventData* record) {
  return HasInstance() && Instance()->_forgotten.contains(record);
}

void MonetizationManager::Deliver(const std::shared_ptr<EventData>& carried, int amount) {
  if (carried && !Forgotten(carried.get())) Give(*carried, amount);
}

// Covers both halves of a reward: Deliver refuses pieces already flying, and a remainder of 0
// leaves nothing to settle for those not yet sent. Records are compared by address, so a
// currency's copy is not affected by forgetting the caller's record.
void MonetizationManager::ForgetRecord(const EventData* record) {
  _forgotten.insert(record);
  for (Unsent& reward : _unsent)
    if (reward.data.get() == record) reward.left = 0;
}

// Up to 10 goes as one piece. Above that there are ten, the last taking the remainder, so the sum
// stays exact: 25 becomes nine of 2 and one of 7.
std::vector<int> MonetizationManager::SplitReward(int value) {
  if (value <= kPieces) return {value};
  std::vector<int> pieces(kPieces, value / kPieces);
  pieces.back() += value % kPieces;
  return pieces;
}

void MonetizationManager::GiveReward(EventData& eventData, int amount, eng::GameObject* spawnPos) {
  const bool canFly = eventData.show && spawnPos && CollectableCreatorUi::HasInstance() &&
                      GetPosition(eventData.prefabData) != nullptr;
  if (!canFly) {
    Give(eventData, amount);
    return;
  }
  // A currency's amount is carried by a copy (the caller's record may be a
  // temporary); goal progress must land in the record itself, which lives
  // with the level.
  std::shared_ptr<EventData> carried = eventData.saveInPrefabData
                                           ? std::make_shared<EventData>(eventData)
                                           : std::shared_ptr<EventData>(std::shared_ptr<void>{}, &eventData);
  // For goal progress the pointer shares an empty owner: it never deletes the record, yet still
  // tests as non-null. The source is passed as a Ref because it may go while the pieces are being
  // sent.
  StartRoutine(Create(std::move(carried), amount, eng::Ref<eng::GameObject>(spawnPos)));
}

eng::Routine MonetizationManager::Create(std::shared_ptr<EventData> eventData, int value,
                                         eng::Ref<eng::GameObject> spawnPos) {
  const std::vector<int> pieces = SplitReward(value);
  // The iterator is kept across waits while other rewards add and erase their entries, so _unsent
  // needs a container whose iterators survive that, such as std::list.
  const auto unsent = _unsent.insert(_unsent.end(), Unsent{eventData, value});
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Asked again for each piece, since the level may end during the wait between two of them.
    if (Forgotten(eventData.get())) break;
    CollectableCreatorUi* creator =
        CollectableCreatorUi::HasInstance() ? CollectableCreatorUi::Instance() : nullptr;
    eng::GameObject* from = spawnPos.Get();
    if (!creator || !from) {
      // The source or the maker went mid-reward: the rest arrives at once.
      int rest = 0;
      for (std::size_t j = i; j < pieces.size(); ++j) rest += pieces[j];
      // With 25 split and four pieces sent, the rest is 5 * 2 + 7 = 17.
      Deliver(eventData, rest);
      _unsent.erase(unsent);
      co_return;
    }
    // Taken off before the piece is made: from here the piece or Deliver answers for this amount,
    // and a quit during the wait must not credit it from _unsent too.
    unsent->left -= pieces[i];
    // Pieces from a UI source leave one by one, 0.075 s apart; those from a world source appear
    // together, scattered on the ground plane when there are several.
    if (auto* rect = from->GetComponent<eng::RectTransform>()) {
      if (CollectableForUi* piece = creator->CreateUiCollectableInUi(eventData, rect))
        piece->SetAmount(pieces[i]);
      else
        Deliver(eventData, pieces[i]);
      co_await eng::Wait(kUiPieceGap);
      continue;
    }
    eng::Vec3 at = from->GetTransform().Position();
    if (pieces.size() > 1) {
      const eng::Vec2 scatter = eng::Random::InsideUnitCircle() * kScatterRadius;
      at.x += scatter.x;
      at.z += scatter.y;
    }
    if (Collectable* piece = creator->Create3DCollectable(eventData, at))
      piece->SetAmount(pieces[i]);
    else
      Deliver(eventData, pieces[i]);
  }
  _unsent.erase(unsent);
}

void MonetizationManager::SetRewardData(const DataMove& dataMove) {
  // One kind may have several counters; they are kept in the order they were registered.
  _rewardsDic[dataMove.prefabData].push_back(dataMove);
}

eng::GameObject* MonetizationManager::GetPosition(const PrefabData* prefabData) const {
  const auto found = _rewardsDic.find(prefabData);
  if (found == _rewardsDic.end()) return nullptr;
  // The first counter that still exists and is active wins, so one on a hidden screen is passed
  // over. With none, GiveReward credits at once.
  for (const DataMove& target : found->second)
    if (eng::GameObject* at = target.rewardMovePosition.Get(); at && at->ActiveInHierarchy()) return at;
  return nullptr;
}

}  // namespace mk
