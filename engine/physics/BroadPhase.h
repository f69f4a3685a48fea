// Finds the boxes that overlap among many, for the trigger pass. The spatial
// hash is rebuilt from scratch each call; the brute-force pass tests every
// pair and is kept as the reference the hash must agree with.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"

namespace eng {

enum class BroadPhaseMode { SpatialHash, BruteForce };

struct IndexPair {
  int A;  // A < B, indices into the boxes given
  int B;
};

// What besides the boxes decides whether two may pair at all: one of them is
// a trigger, and their layers meet (`meets` has a bit per layer this one meets,
// and layers meet both ways).
struct PairTag {
  int layer = 0;
  std::uint32_t meets = ~0u;
  bool trigger = true;
};
inline bool MayPair(const PairTag& a, const PairTag& b) {
  return (a.trigger | b.trigger) & static_cast<bool>((a.meets >> b.layer) & 1u);
}

// Every overlapping pair once, appended to `out` in no set order.
void FindPairsBruteForce(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out);

class SpatialHash {
 public:
  // Every overlapping pair that may pair (`tags`, one per box) once, appended
  // to `out` in no set order. The cell
  // size follows the boxes (twice the median largest side of a sample) and
  // the grid starts at their min corner, so a flat board sits in one layer of
  // cells. Boxes over three cells wide stay out of the grid: each is tested
  // against the grid's boxes on the layers it meets and against the other big ones.
  void FindPairs(const std::vector<Bounds>& boxes, const std::vector<PairTag>& tags, std::vector<IndexPair>& out);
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
    PairTag tag;
  };
  // A grid box in its layer's list, for the big boxes.
  struct Listed {
    Bounds bounds;
    int box;
    bool trigger;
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
  void PairBigBoxes(const std::vector<Bounds>& boxes, const std::vector<PairTag>& tags,
                    std::vector<IndexPair>& out);

  float _cellSize = 1.f;
  float _inverseCell = 1.f;
  Vec3 _origin{0.f};
  Cell _maxCell{0, 0, 0};
  bool _dense = true;
  std::int64_t _nx = 1, _ny = 1;  // dense grid row and layer sizes
  std::uint32_t _hashMask = 0;
  std::vector<float> _sides;
  std::vector<bool> _inGrid;
  std::vector<int> _big;  // the rest: too wide (or not finite)
  std::array<std::vector<Listed>, 32> _byLayer;
  std::array<std::uint32_t, 33> _layerStart{};
  std::vector<int> _layerOrder;  // the grid's boxes, layer by layer
  std::vector<Span> _spans;
  std::vector<Entry> _sorted;  // entries grouped by bucket
  std::vector<std::uint32_t> _bucketStart;
  std::vector<IndexPair> _found;
};

}  // namespace eng
