#include "engine/core/IdIndexMap.h"

namespace eng {

std::size_t IdIndexMap::SlotOf(std::uint64_t key) const {
  const std::size_t mask = _slots.size() - 1;
  std::size_t i = Home(key);
  while (_slots[i].key != 0 && _slots[i].key != key) i = (i + 1) & mask;
  return i;
}

void IdIndexMap::Grow() {
  std::vector<Slot> old = std::move(_slots);
  _slots.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
  _shift = 64;
  for (std::size_t n = _slots.size(); n > 1; n >>= 1) --_shift;
  for (const Slot& s : old)
    if (s.key != 0) _slots[SlotOf(s.key)] = s;
}

bool IdIndexMap::Insert(ObjectId id, std::uint32_t index) {
  if (2 * (_size + 1) > _slots.size()) Grow();  // at most half full, so runs stay short
  const std::uint64_t key = Key(id);
  Slot& s = _slots[SlotOf(key)];
  if (s.key == key) return false;
  s = {key, index};
  ++_size;
  return true;
}

const std::uint32_t* IdIndexMap::Find(ObjectId id) const {
  if (_size == 0) return nullptr;
  const Slot& s = _slots[SlotOf(Key(id))];
  return s.key != 0 ? &s.index : nullptr;
}

void IdIndexMap::Erase(ObjectId id) {
  if (_size == 0) return;
  const std::size_t mask = _slots.size() - 1;
  std::size_t hole = SlotOf(Key(id));
  if (_slots[hole].key == 0) return;
  // Backward shift: each later entry of the run whose home is not between the
  // hole and itself moves into the hole, so no look-up stops short.
  for (std::size_t j = (hole + 1) & mask; _slots[j].key != 0; j = (j + 1) & mask) {
    const std::size_t home = Home(_slots[j].key);
    const bool stays = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
    if (stays) continue;
    _slots[hole] = _slots[j];
    hole = j;
  }
  _slots[hole] = Slot{};
  --_size;
}

void IdIndexMap::Clear() {
  if (_size == 0) return;
  for (Slot& s : _slots) s = Slot{};
  _size = 0;
}

}  // namespace eng
