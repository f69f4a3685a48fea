#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// A box over this many cells would flood the table; it is tested against all instead.
constexpr std::int64_t kMaxCellsPerBox = 64;
// Keeps cell indices inside int32 for far-flung boxes.
constexpr double kCellLimit = 1e9;

bool Finite(const Bounds& b) {
  return std::isfinite(b.Center.x) && std::isfinite(b.Center.y) && std::isfinite(b.Center.z) &&
         std::isfinite(b.Extents.x) && std::isfinite(b.Extents.y) && std::isfinite(b.Extents.z);
}

std::int32_t CellIndex(float v, float cellSize) {
  const double c = std::floor(static_cast<double>(v) / cellSize);
  return static_cast<std::int32_t>(std::clamp(c, -kCellLimit, kCellLimit));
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

float SpatialHash::ChooseCellSize(const std::vector<Bounds>& boxes) {
  _sides.clear();
  for (const Bounds& b : boxes)
    if (Finite(b)) _sides.push_back(2.f * std::max({b.Extents.x, b.Extents.y, b.Extents.z}));
  if (_sides.empty()) return 1.f;
  const auto mid = _sides.begin() + static_cast<std::ptrdiff_t>(_sides.size() / 2);
  std::nth_element(_sides.begin(), mid, _sides.end());
  float size = 2.f * *mid;
  // Points only: any size works, but the largest box keeps them in few cells.
  if (!(size > 1e-6f)) size = 2.f * *std::max_element(_sides.begin(), _sides.end());
  return size > 1e-6f ? size : 1.f;
}

void SpatialHash::FindPairs(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out) {
  const int n = static_cast<int>(boxes.size());
  _cellSize = ChooseCellSize(boxes);
  _minCell.assign(boxes.size(), Cell{0, 0, 0});
  _big.clear();
  _entries.clear();

  for (int i = 0; i < n; ++i) {
    const Bounds& b = boxes[static_cast<std::size_t>(i)];
    if (!Finite(b)) {
      _big.push_back(i);
      continue;
    }
    const Vec3 lo = b.Min(), hi = b.Max();
    const Cell c0{CellIndex(lo.x, _cellSize), CellIndex(lo.y, _cellSize), CellIndex(lo.z, _cellSize)};
    const Cell c1{CellIndex(hi.x, _cellSize), CellIndex(hi.y, _cellSize), CellIndex(hi.z, _cellSize)};
    const std::int64_t cells =
        (std::int64_t{c1.x} - c0.x + 1) * (std::int64_t{c1.y} - c0.y + 1) * (std::int64_t{c1.z} - c0.z + 1);
    if (cells > kMaxCellsPerBox) {
      _big.push_back(i);
      continue;
    }
    _minCell[static_cast<std::size_t>(i)] = c0;
    for (std::int32_t x = c0.x; x <= c1.x; ++x)
      for (std::int32_t y = c0.y; y <= c1.y; ++y)
        for (std::int32_t z = c0.z; z <= c1.z; ++z) _entries.push_back({{x, y, z}, i});
  }

  // Counting sort of the entries into buckets by cell hash.
  std::size_t buckets = 16;
  while (buckets < _entries.size() * 2) buckets *= 2;
  const std::uint32_t mask = static_cast<std::uint32_t>(buckets - 1);
  _bucketStart.assign(buckets + 1, 0);
  for (const Entry& e : _entries) ++_bucketStart[(Hash(e.cell.x, e.cell.y, e.cell.z) & mask) + 1];
  for (std::size_t b = 0; b < buckets; ++b) _bucketStart[b + 1] += _bucketStart[b];
  _sorted.resize(_entries.size());
  {
    std::vector<std::uint32_t>& next = _bucketStart;  // advanced while filling, restored below
    for (const Entry& e : _entries) _sorted[next[Hash(e.cell.x, e.cell.y, e.cell.z) & mask]++] = e;
    for (std::size_t b = buckets; b > 0; --b) next[b] = next[b - 1];
    next[0] = 0;
  }

  for (std::size_t b = 0; b < buckets; ++b) {
    const std::uint32_t begin = _bucketStart[b], end = _bucketStart[b + 1];
    for (std::uint32_t i = begin; i < end; ++i) {
      const Entry& ei = _sorted[i];
      for (std::uint32_t j = i + 1; j < end; ++j) {
        const Entry& ej = _sorted[j];
        if (!(ei.cell == ej.cell)) continue;  // a hash collision, not a shared cell
        const auto ia = static_cast<std::size_t>(ei.box), ib = static_cast<std::size_t>(ej.box);
        if (!boxes[ia].Intersects(boxes[ib])) continue;
        // Report the pair only in the lowest cell both boxes cover, so once.
        const Cell& ma = _minCell[ia];
        const Cell& mb = _minCell[ib];
        const Cell first{std::max(ma.x, mb.x), std::max(ma.y, mb.y), std::max(ma.z, mb.z)};
        if (!(first == ei.cell)) continue;
        out.push_back({std::min(ei.box, ej.box), std::max(ei.box, ej.box)});
      }
    }
  }

  // Big boxes against everything, each pair once.
  if (_big.empty()) return;
  std::vector<bool> isBig(boxes.size(), false);
  for (int i : _big) isBig[static_cast<std::size_t>(i)] = true;
  for (int i : _big)
    for (int j = 0; j < n; ++j) {
      if (j == i || (isBig[static_cast<std::size_t>(j)] && j < i)) continue;
      if (boxes[static_cast<std::size_t>(i)].Intersects(boxes[static_cast<std::size_t>(j)]))
        out.push_back({std::min(i, j), std::max(i, j)});
    }
}

}  // namespace eng
