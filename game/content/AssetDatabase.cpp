/*
 * Lists the kinds that share a name, sorted because the multimap's own order is unspecified and
 * messages should read alike on every run.
 */
#include "game/content/AssetDatabase.h"

#include <algorithm>

namespace mk {

std::string AssetDatabase::KindsOf(std::string_view name) const {
  std::vector<std::string> kinds;
  const auto [first, last] = _byName.equal_range(std::string(name));
  for (auto it = first; it != last; ++it) kinds.push_back(it->second->kind);
  std::sort(kinds.begin(), kinds.end());
  std::string out;
  for (const std::string& k : kinds) out += (out.empty() ? "" : ", ") + k;
  return out;
}

}  // namespace mk
