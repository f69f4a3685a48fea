// Gives and takes amounts of items (currencies into their saved value, goal
// progress into the record itself) and knows where each kind's counter is on
// screen, so shown rewards can fly there as collectables.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "game/data/EventData.h"
#include "game/data/Parameters.h"
#include "game/economy/DataMove.h"

namespace mk {

class BaseData;
class PrefabData;

class MonetizationManager : public eng::SingleInstance<MonetizationManager> {
 public:
  void Awake() override { _rewardsDic.clear(); }
  // Credits the rewards not yet sent when the app quits, before its save.
  void OnEnable() override;
  void OnDisable() override { _quitting.Reset(); }
  // Pieces not yet on their way are credited: a scene switch or quit mid-reward loses nothing.
  void OnDestroy() override;

  // Adds `value` (negative takes) to the record, or to its currency's saved balance.
  static void Give(EventData& eventData, int value);
  // Each currency balance as it will be once `rewards` have all been given, without changing it.
  static std::vector<std::pair<BaseData*, Parameters>> BalancesAfter(const std::vector<EventData>& rewards);
  // Balance minus price is not negative.
  static bool CanPay(const EventData& eventData);
  // Takes the price when it can be paid; otherwise nothing.
  static void Pay(EventData& eventData);
  // The pieces a shown reward flies as: one piece up to 10, else ten adding up to it.
  static std::vector<int> SplitReward(int value);

  // A currency amount whose flight was cut short (its object is going):
  // credited now and its value saved, so the player keeps it.
  static void SettleUnarrived(EventData& eventData, int amount);
  // The same without saving, for the quit-time save that follows (JsonManager::QuitSaving).
  static void SettleBeforeQuitSave(EventData& eventData, int amount);

  // Where a carried amount lands at the end of its flight: Give, unless the
  // record was forgotten meanwhile.
  static void Deliver(const std::shared_ptr<EventData>& carried, int amount);
  // The level that owned `record` (goal progress) has ended and may have
  // freed it: pieces still flying for it land nowhere.
  void ForgetRecord(const EventData* record);
  static bool Forgotten(const EventData* record);

  // Gives `amount`, at once or, with `show`, as collectables from `spawnPos`
  // that credit on arrival. A shown kind with no active counter (or no
  // collectable maker in the scene) is credited at once: nothing is lost.
  // A record that is not saved in its item (goal progress) must outlive the flight.
  void GiveReward(EventData& eventData, int amount, eng::GameObject* spawnPos);

  // Registers a counter for a kind.
  void SetRewardData(const DataMove& dataMove);
  // The first registered counter of the kind whose object is active, or null.
  eng::GameObject* GetPosition(const PrefabData* prefabData) const;

 private:
  eng::Routine Create(std::shared_ptr<EventData> eventData, int value, eng::Ref<eng::GameObject> spawnPos);

  struct Unsent {
    std::shared_ptr<EventData> data;
    int left = 0;
  };

  std::map<const PrefabData*, std::vector<DataMove>> _rewardsDic;
  std::list<Unsent> _unsent;              // rewards whose pieces are still being made
  std::set<const EventData*> _forgotten;  // compared, never read
  eng::Subscription _quitting;
};

}  // namespace mk
