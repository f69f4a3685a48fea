#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace eng {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> freeSlots;
  std::size_t live = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  std::uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = this;
  _id = {index, r.slots[index].generation};
  ++r.live;
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& slot = r.slots[_id.index];
  assert(slot.object == this);
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  r.freeSlots.push_back(_id.index);
  --r.live;
}

Object* Object::Find(ObjectId id) {
  const Registry& r = TheRegistry();
  if (id.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return TheRegistry().live; }

}  // namespace eng
