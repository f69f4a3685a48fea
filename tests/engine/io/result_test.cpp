/*
 * Checks that a result carries either a value or a failure with its text and kind, and that both
 * survive passing through callers, moving out of temporaries and having no value type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace eng {
namespace {

Result<int> Half(int n) {
  if (n % 2 != 0) return Fail("odd: " + std::to_string(n), ErrorKind::Invalid);
  return n / 2;
}

// A caller of another type passes the failure on with context and kind kept.
Result<std::string> Describe(int n) {
  Result<int> half = Half(n);
  // Result<int> can't be returned as Result<std::string>, so the failure is wrapped again; the new
  // text goes in front, giving "describing: odd: 3" for 3.
  if (!half) return Fail("describing", half);
  return "half is " + std::to_string(half.Value());
}

TEST(Result, CarriesValueOrFailureThroughCallers) {
  const Result<std::string> ok = Describe(8);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok.Value(), "half is 4");
  EXPECT_EQ(ok.Kind(), ErrorKind::None);
  EXPECT_EQ(ok.Error(), "");

  const Result<std::string> bad = Describe(3);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.Error(), "describing: odd: 3");
  EXPECT_EQ(bad.Kind(), ErrorKind::Invalid);
  EXPECT_FALSE(bad.IsNotFound());
  EXPECT_EQ(bad.ValueOr("fallback"), "fallback");
}

TEST(Result, MovesValuesOutOfTemporaries) {
  auto make = [](bool ok) -> Result<std::unique_ptr<int>> {
    if (!ok) return Fail("none", ErrorKind::NotFound);
    return std::make_unique<int>(7);
  };
  // unique_ptr can't be copied, so this needs Value() on a temporary to give the pointer up by
  // move.
  std::unique_ptr<int> p = make(true).Value();
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, 7);
  EXPECT_EQ(make(false).ValueOr(nullptr), nullptr);
  EXPECT_TRUE(make(false).IsNotFound());
}

TEST(Result, VoidIsOkByDefaultAndKeepsFailures) {
  const Result<void> ok;
  EXPECT_TRUE(ok);
  const Result<void> bad = Fail("disk full");
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.Error(), "disk full");
  // Fail without a kind means Failed, so a failure is never left with the None of a success.
  EXPECT_EQ(bad.Kind(), ErrorKind::Failed);
}

}  // namespace
}  // namespace eng
