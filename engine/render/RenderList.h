// The enabled components of one render kind, across worlds, so the collector
// walks a flat list instead of every object. Components join on enable and
// leave on disable or destruction; removal swaps the last one into the gap.
// T keeps its own position in `_listSlot` and befriends RenderList<T>.
#pragma once

#include <vector>

namespace eng {

template <class T>
class RenderList {
 public:
  static const std::vector<T*>& Items() { return Storage(); }

  static void Add(T* item) {
    if (item->_listSlot >= 0) return;
    item->_listSlot = static_cast<int>(Storage().size());
    Storage().push_back(item);
  }

  static void Remove(T* item) {
    if (item->_listSlot < 0) return;
    auto& items = Storage();
    T* last = items.back();
    items[static_cast<std::size_t>(item->_listSlot)] = last;
    last->_listSlot = item->_listSlot;
    items.pop_back();
    item->_listSlot = -1;
  }

 private:
  static std::vector<T*>& Storage() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace eng
