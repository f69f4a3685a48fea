// Object ids to positions in a list, open-addressed in a power-of-two table:
// for lists whose entries come and go by the hundred every physics step (a
// range's targets), where a node per entry and a prime modulo per look-up
// would cost more than the work they index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class IdIndexMap {
 public:
  // Adds `id` at `index`; false (and nothing changed) when `id` is there already.
  bool Insert(ObjectId id, std::uint32_t index);
  // The index of `id`, or null.
  const std::uint32_t* Find(ObjectId id) const;
  void Erase(ObjectId id);
  void Clear();
  std::size_t Size() const { return _size; }

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: empty (no live object has generation 0)
    std::uint32_t index = 0;
  };
  static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }
  std::size_t Home(std::uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull) >> _shift; }
  std::size_t SlotOf(std::uint64_t key) const;  // where the key is, or the empty slot that ends its run
  void Grow();

  std::vector<Slot> _slots;
  std::size_t _size = 0;
  int _shift = 64;
};

}  // namespace eng
