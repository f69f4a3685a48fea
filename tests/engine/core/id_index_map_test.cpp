// The id map agrees with a plain map through long runs of inserts and erases
// that crowd few slots (ids differing only in generation or index), where a
// wrong shift on erase would lose an entry behind the hole.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/core/IdIndexMap.h"

namespace eng {
namespace {

TEST(IdIndexMap, AgreesWithAPlainMapThroughInsertsAndErases) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    IdIndexMap map;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> want;
    auto draw = [&] {
      return ObjectId{static_cast<std::uint32_t>(random() % 40), 1 + static_cast<std::uint32_t>(random() % 3)};
    };
    for (std::uint32_t step = 0; step < 20000; ++step) {
      const ObjectId id = draw();
      const auto key = std::make_pair(id.index, id.generation);
      if (random() % 3 != 0) {
        EXPECT_EQ(map.Insert(id, step), want.emplace(key, step).second);
      } else {
        map.Erase(id);
        want.erase(key);
      }
      if (step % 5000 == 4999) {
        map.Clear();
        want.clear();
      }
      ASSERT_EQ(map.Size(), want.size());
      const ObjectId probe = draw();
      const auto it = want.find({probe.index, probe.generation});
      const std::uint32_t* found = map.Find(probe);
      ASSERT_EQ(found != nullptr, it != want.end());
      if (found) {
        EXPECT_EQ(*found, it->second);
      }
    }
    for (const auto& [key, index] : want) {
      const std::uint32_t* found = map.Find(ObjectId{key.first, key.second});
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(*found, index);
    }
  }
}

}  // namespace
}  // namespace eng
