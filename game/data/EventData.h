// An amount of a catalogue item: a reward, a price or a goal.
// A copy gets no subscribers: they belong to the record they subscribed to.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"

namespace mk {

class PrefabData;

struct EventData {
  EventData() = default;
  EventData(const EventData& other)
      : saveInPrefabData(other.saveInPrefabData),
        show(other.show),
        prefabData(other.prefabData),
        value(other.value) {}
  EventData& operator=(const EventData& other) {
    saveInPrefabData = other.saveInPrefabData;
    show = other.show;
    prefabData = other.prefabData;
    value = other.value;
    return *this;
  }

  // Calls `handler` on every OnDataUpdated until the subscription is dropped.
  [[nodiscard]] eng::Subscription SubscribeDataUpdated(std::function<void()> handler) {
    return DataUpdated.Subscribe(std::move(handler));
  }
  // Tells subscribers the record changed; nothing when there are none.
  void OnDataUpdated() {
    if (DataUpdated.HasListeners()) DataUpdated.Raise();
  }

  // True: the amount lives in the item's data value; false: in `value` here (goal progress).
  bool saveInPrefabData = true;
  bool show = false;                       // shown in screens
  const PrefabData* prefabData = nullptr;  // the item
  std::int32_t value = 0;                  // the amount
  eng::Event<> DataUpdated;                // not persisted
};

}  // namespace mk
