// Finds the boxes that overlap among many, for the trigger pass. The spatial
// hash is rebuilt from scratch each call; the brute-force pass tests every
// pair and is kept as the reference the hash must agree with.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"

namespace eng {

enum class BroadPhaseMode { SpatialHash, BruteForce };

struct IndexPair {
  int A;  // A < B, indices into the boxes given
  int B;
};

// Every overlapping pair once, appended to `out` in no set order.
void FindPairsBruteForce(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out);

class SpatialHash {
 public:
  // Every overlapping pair once, appended to `out` in no set order. The cell
  // size follows the boxes: twice their median largest side.
  void FindPairs(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out);
  // Cell size the last call used.
  float CellSize() const { return _cellSize; }

 private:
  struct Cell {
    std::int32_t x, y, z;
    bool operator==(const Cell&) const = default;
  };
  struct Entry {
    Cell cell;
    int box;
  };

  float ChooseCellSize(const std::vector<Bounds>& boxes);

  float _cellSize = 1.f;
  std::vector<float> _sides;
  std::vector<Cell> _minCell;
  std::vector<int> _big;  // boxes spanning too many cells: tested against all
  std::vector<Entry> _entries;
  std::vector<Entry> _sorted;
  std::vector<std::uint32_t> _bucketStart;
};

}  // namespace eng
