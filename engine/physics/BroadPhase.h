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
  // size follows the boxes (twice the median largest side of a sample) and
  // the grid starts at their min corner, so a flat board sits in one layer of
  // cells. Boxes over three cells wide are tested against every box instead.
  void FindPairs(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out);
  // Cell size the last call used.
  float CellSize() const { return _cellSize; }
  // Whether the last call indexed cells directly (a small grid) or hashed them.
  bool UsedDenseGrid() const { return _dense; }

 private:
  struct Cell {
    std::int32_t x, y, z;
    bool operator==(const Cell&) const = default;
  };
  // A box's copy in one of its cells, with what the pair test needs at hand.
  struct Entry {
    Cell cell;
    int box;
    Bounds bounds;
    unsigned lowest;  // bit per axis: this cell is the box's lowest on that axis
  };

  // The cells a box covers, lowest and highest.
  struct Span {
    Cell lo, hi;
  };

  void FitGrid(const std::vector<Bounds>& boxes);
  std::size_t ChooseBuckets(std::size_t entries);
  std::uint32_t BucketOf(const Cell& c) const;
  template <bool kSharedBuckets>
  std::size_t TestBuckets(std::size_t buckets);

  float _cellSize = 1.f;
  float _inverseCell = 1.f;
  Vec3 _origin{0.f};
  Cell _maxCell{0, 0, 0};
  bool _dense = true;
  std::int64_t _nx = 1, _ny = 1;  // dense grid row and layer sizes
  std::uint32_t _hashMask = 0;
  std::vector<float> _sides;
  std::vector<bool> _inGrid;
  std::vector<int> _big;  // the rest: too wide (or not finite), tested against all
  std::vector<Span> _spans;
  std::vector<Entry> _sorted;  // entries grouped by bucket
  std::vector<std::uint32_t> _bucketStart;
  std::vector<IndexPair> _found;
};

}  // namespace eng
