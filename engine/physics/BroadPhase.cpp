#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {
// Boxes wider than this many cells would flood the grid; they are tested against all instead.
constexpr float kMaxSideInCells = 3.f;
// Keeps cell indices inside int32 for far-flung boxes.
constexpr float kCellLimit = 1e9f;
// Boxes sampled for the median size: plenty to pick a cell size, cheap to sort.
constexpr std::size_t kSizeSamples = 65;

// False for NaN or infinite parts (and for sums that overflow: such boxes are
// merely tested against all, which stays right).
bool Finite(const Bounds& b) {
  return std::isfinite(b.Center.x + b.Center.y + b.Center.z + b.Extents.x + b.Extents.y + b.Extents.z);
}

float LargestSide(const Bounds& b) { return 2.f * std::max({b.Extents.x, b.Extents.y, b.Extents.z}); }

std::int32_t CellIndex(float v, float origin, float inverseCell) {
  const float c = std::clamp((v - origin) * inverseCell, -kCellLimit, kCellLimit);
  const auto i = static_cast<std::int32_t>(c);
  return i - (c < static_cast<float>(i));  // floor, for the cells left of the origin
}

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::int32_t z) {
  return (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^
         (static_cast<std::uint32_t>(z) * 83492791u);
}
}  // namespace

void FindPairsBruteForce(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out) {
  const int n = static_cast<int>(boxes.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (boxes[static_cast<std::size_t>(i)].Intersects(boxes[static_cast<std::size_t>(j)]))
        out.push_back({i, j});
}

void SpatialHash::FitGrid(const std::vector<Bounds>& boxes) {
  _cellSize = 1.f;
  _sides.clear();
  const std::size_t stride = std::max<std::size_t>(1, boxes.size() / kSizeSamples);
  for (std::size_t i = 0; i < boxes.size(); i += stride)
    if (const Bounds& b = boxes[i]; Finite(b)) _sides.push_back(LargestSide(b));
  if (!_sides.empty()) {
    const auto mid = _sides.begin() + static_cast<std::ptrdiff_t>(_sides.size() / 2);
    std::nth_element(_sides.begin(), mid, _sides.end());
    float size = 2.f * *mid;
    // Mostly points: the largest box keeps them in few cells.
    if (!(size > 1e-6f)) size = 2.f * *std::max_element(_sides.begin(), _sides.end());
    if (size > 1e-6f) _cellSize = size;
  }
  _inverseCell = 1.f / _cellSize;

  // The grid holds boxes up to a few cells wide and starts at their min
  // corner, so a huge ground box does not push the board far from the origin.
  _inGrid.assign(boxes.size(), false);
  Vec3 lo(std::numeric_limits<float>::max());
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (const Bounds& b = boxes[i]; Finite(b) && LargestSide(b) <= kMaxSideInCells * _cellSize) {
      _inGrid[i] = true;
      lo = glm::min(lo, b.Min());
    }
  _origin = lo;
}

std::size_t SpatialHash::ChooseBuckets(std::size_t entries) {
  // Cells start at 0 from the origin; a grid that fits in a few buckets per
  // entry is indexed directly, one cell per bucket. Else cells are hashed.
  const std::int64_t nx = std::int64_t{_maxCell.x} + 1, ny = std::int64_t{_maxCell.y} + 1,
                     nz = std::int64_t{_maxCell.z} + 1;
  const std::int64_t limit = std::max<std::int64_t>(64, 4 * static_cast<std::int64_t>(entries));
  _dense = nx <= limit && ny <= limit && nz <= limit && nx * ny * nz <= limit;
  if (_dense) {
    _nx = nx;
    _ny = ny;
    return static_cast<std::size_t>(nx * ny * nz);
  }
  std::size_t buckets = 16;
  while (buckets < entries * 2) buckets *= 2;
  _hashMask = static_cast<std::uint32_t>(buckets - 1);
  return buckets;
}

std::uint32_t SpatialHash::BucketOf(const Cell& c) const {
  if (_dense) return static_cast<std::uint32_t>(c.x + _nx * (c.y + _ny * std::int64_t{c.z}));
  return Hash(c.x, c.y, c.z) & _hashMask;
}

// Within a bucket, runs of layers that do not meet are passed over whole; the
// other pairs are tested without branching on the answer (half the answers
// are yes, so a branch would mispredict): the pair is written anyway and kept
// only when both share this very cell, one is a trigger, they overlap, and
// this is the lowest cell both cover, so each pair is kept once. A shared cell is that
// lowest one when on each axis it is one box's lowest.
template <bool kSharedBuckets>
std::size_t SpatialHash::TestBuckets(std::size_t buckets) {
  std::size_t found = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    const std::uint32_t begin = _bucketStart[b], end = _bucketStart[b + 1];
    const std::size_t k = end - begin;
    if (k < 2) continue;
    if (_found.size() < found + k * (k - 1) / 2) _found.resize(2 * (found + k * (k - 1) / 2));
    // Runs of one layer; a run is tested against itself and the later runs its layer meets.
    for (std::uint32_t run = begin; run < end;) {
      const PairTag& tag = _sorted[run].tag;
      std::uint32_t runEnd = run + 1;
      while (runEnd < end && _sorted[runEnd].tag.layer == tag.layer) ++runEnd;
      for (std::uint32_t other = run; other < end;) {
        const int layer = _sorted[other].tag.layer;
        std::uint32_t otherEnd = other + 1;
        while (otherEnd < end && _sorted[otherEnd].tag.layer == layer) ++otherEnd;
        if ((tag.meets >> layer) & 1u)
          for (std::uint32_t i = run; i < runEnd; ++i) {
            const Entry& ei = _sorted[i];
            for (std::uint32_t j = other == run ? i + 1 : other; j < otherEnd; ++j) {
              const Entry& ej = _sorted[j];
              bool keep = ((ei.lowest | ej.lowest) == 7u) & (ei.tag.trigger | ej.tag.trigger) &
                          ei.bounds.Intersects(ej.bounds);
              if constexpr (kSharedBuckets) keep &= ei.cell == ej.cell;  // hashed cells may share a bucket
              _found[found] = {std::min(ei.box, ej.box), std::max(ei.box, ej.box)};
              found += static_cast<std::size_t>(keep);
            }
          }
        other = otherEnd;
      }
      run = runEnd;
    }
  }
  return found;
}

void SpatialHash::FindPairs(const std::vector<Bounds>& boxes, const std::vector<PairTag>& tags,
                            std::vector<IndexPair>& out) {
  const int n = static_cast<int>(boxes.size());
  FitGrid(boxes);
  _big.clear();
  _spans.resize(boxes.size());
  _maxCell = {0, 0, 0};

  // Which cells each box covers (all at or above the origin, so >= 0), and
  // how many entries that makes.
  std::size_t entries = 0;
  for (int i = 0; i < n; ++i) {
    if (!_inGrid[static_cast<std::size_t>(i)]) {
      _big.push_back(i);
      continue;
    }
    const Bounds& b = boxes[static_cast<std::size_t>(i)];
    const Vec3 lo = b.Min(), hi = b.Max();
    const Cell c0{CellIndex(lo.x, _origin.x, _inverseCell), CellIndex(lo.y, _origin.y, _inverseCell),
                  CellIndex(lo.z, _origin.z, _inverseCell)};
    const Cell c1{CellIndex(hi.x, _origin.x, _inverseCell), CellIndex(hi.y, _origin.y, _inverseCell),
                  CellIndex(hi.z, _origin.z, _inverseCell)};
    _spans[static_cast<std::size_t>(i)] = {c0, c1};
    _maxCell = {std::max(_maxCell.x, c1.x), std::max(_maxCell.y, c1.y), std::max(_maxCell.z, c1.z)};
    entries += static_cast<std::size_t>((std::int64_t{c1.x} - c0.x + 1) * (std::int64_t{c1.y} - c0.y + 1) *
                                        (std::int64_t{c1.z} - c0.z + 1));
  }

  // Counting sort: count per bucket, then write each entry in its place.
  const std::size_t buckets = ChooseBuckets(entries);
  auto forEachCell = [](const Span& s, auto&& fn) {
    for (std::int32_t z = s.lo.z; z <= s.hi.z; ++z)
      for (std::int32_t y = s.lo.y; y <= s.hi.y; ++y)
        for (std::int32_t x = s.lo.x; x <= s.hi.x; ++x) fn(Cell{x, y, z});
  };
  _bucketStart.assign(buckets + 1, 0);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (_inGrid[i]) forEachCell(_spans[i], [&](const Cell& c) { ++_bucketStart[BucketOf(c) + 1]; });
  for (std::size_t b = 0; b < buckets; ++b) _bucketStart[b + 1] += _bucketStart[b];
  _sorted.resize(entries);
  {
    // Filled layer by layer, so each bucket holds its entries in runs of one layer.
    _layerStart.fill(0);
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (_inGrid[i]) ++_layerStart[static_cast<std::size_t>(tags[i].layer) + 1];
    for (std::size_t l = 0; l + 1 < _layerStart.size(); ++l) _layerStart[l + 1] += _layerStart[l];
    _layerOrder.resize(boxes.size() - _big.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (_inGrid[i]) _layerOrder[_layerStart[static_cast<std::size_t>(tags[i].layer)]++] = static_cast<int>(i);
    std::vector<std::uint32_t>& next = _bucketStart;  // advanced while filling, restored below
    for (const int box : _layerOrder) {
      const auto i = static_cast<std::size_t>(box);
      const Span& s = _spans[i];
      forEachCell(s, [&](const Cell& c) {
        const unsigned lowest =
            (c.x == s.lo.x ? 1u : 0u) | (c.y == s.lo.y ? 2u : 0u) | (c.z == s.lo.z ? 4u : 0u);
        _sorted[next[BucketOf(c)]++] = {c, static_cast<int>(i), boxes[i], lowest, tags[i]};
      });
    }
    for (std::size_t b = buckets; b > 0; --b) next[b] = next[b - 1];
    next[0] = 0;
  }

  const std::size_t found = _dense ? TestBuckets<false>(buckets) : TestBuckets<true>(buckets);
  out.insert(out.end(), _found.begin(), _found.begin() + static_cast<std::ptrdiff_t>(found));

  PairBigBoxes(boxes, tags, out);
}

// A big box is tested only against the grid's boxes on the layers it meets
// (a turret's range meets the enemies, not the shots flying past it), then
// against the other big boxes.
void SpatialHash::PairBigBoxes(const std::vector<Bounds>& boxes, const std::vector<PairTag>& tags,
                               std::vector<IndexPair>& out) {
  if (_big.empty()) return;
  for (std::vector<Listed>& list : _byLayer) list.clear();
  for (std::size_t j = 0; j < boxes.size(); ++j)
    if (_inGrid[j])
      _byLayer[static_cast<std::size_t>(tags[j].layer)].push_back({boxes[j], static_cast<int>(j), tags[j].trigger});
  for (std::size_t k = 0; k < _big.size(); ++k) {
    const int i = _big[k];
    const Bounds& big = boxes[static_cast<std::size_t>(i)];
    const PairTag& tag = tags[static_cast<std::size_t>(i)];
    for (std::size_t layer = 0; layer < _byLayer.size(); ++layer) {
      if (!((tag.meets >> layer) & 1u)) continue;
      const std::vector<Listed>& list = _byLayer[layer];
      const std::size_t start = out.size();
      out.resize(start + list.size());
      std::size_t found = start;
      for (const Listed& l : list) {  // no branch on the answer, as in TestBuckets
        out[found] = {std::min(i, l.box), std::max(i, l.box)};
        found += static_cast<std::size_t>((tag.trigger | l.trigger) & big.Intersects(l.bounds));
      }
      out.resize(found);
    }
    for (std::size_t l = k + 1; l < _big.size(); ++l) {
      const int j = _big[l];
      if (MayPair(tag, tags[static_cast<std::size_t>(j)]) && big.Intersects(boxes[static_cast<std::size_t>(j)]))
        out.push_back({std::min(i, j), std::max(i, j)});
    }
  }
}

}  // namespace eng
