// A growable array whose elements never move: storage comes in fixed chunks,
// so references stay valid while more elements are added (even from inside a
// callback that holds one), and neighbours sit together in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

template <class T, std::uint32_t kChunkBits = 8>
class StablePool {
 public:
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

  std::size_t size() const { return _size; }
  T& operator[](std::size_t i) { return _chunks[i >> kChunkBits][i & (kChunkSize - 1)]; }
  const T& operator[](std::size_t i) const { return _chunks[i >> kChunkBits][i & (kChunkSize - 1)]; }
  // Adds a default-made element at the end; returns its index.
  std::uint32_t Grow() {
    if (_size == _chunks.size() * kChunkSize) _chunks.push_back(std::make_unique<T[]>(kChunkSize));
    return static_cast<std::uint32_t>(_size++);
  }

 private:
  std::vector<std::unique_ptr<T[]>> _chunks;
  std::size_t _size = 0;
};

}  // namespace eng
