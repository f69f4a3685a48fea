/*
 * Checks the table of layer names, looked up in both directions, and the bit masks built from it.
 * The table is static, so a name set in one test stays until it is cleared; the tests here free
 * the layers they name when they finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"

namespace eng {
namespace {

TEST(Layers, BuiltInNamesAndLookups) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::LayerToName(4), "Water");
  EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);  // unnamed layers are not found by ""
  EXPECT_EQ(Layers::LayerToName(40), "");
}

TEST(Layers, SetNamesUserLayersAndRefusesTheRest) {
  LogCapture log;
  ASSERT_TRUE(Layers::Set(30, "DragAndDropArea"));
  EXPECT_EQ(Layers::NameToLayer("DragAndDropArea"), 30);
  EXPECT_FALSE(Layers::Set(31, "DragAndDropArea"));  // already names 30
  EXPECT_FALSE(Layers::Set(5, "Towers"));            // built in
  EXPECT_FALSE(Layers::Set(32, "Towers"));
  EXPECT_EQ(Layers::LayerToName(5), "UI");
  // One line for each of the three refusals; the successful call logs nothing.
  EXPECT_EQ(log.Lines().size(), 3u);
  ASSERT_TRUE(Layers::Set(30, ""));  // frees it
  EXPECT_EQ(Layers::NameToLayer("DragAndDropArea"), -1);
}

TEST(LayerMask, GetMaskSkipsUnknownNamesWithAWarning) {
  LogCapture log;
  ASSERT_TRUE(Layers::Set(29, "Obstacles"));
  const LayerMask m = LayerMask::GetMask({"Water", "Obstacles", "Nope"});
  // Water is layer 4, so bits 4 and 29 are set, and the unknown name adds none.
  EXPECT_EQ(m.Value, (1u << 4) | (1u << 29));
  EXPECT_TRUE(m.Contains(29));
  EXPECT_FALSE(m.Contains(0));
  // Shifting a 32-bit value by -1 or 32 is undefined in C++, so such layers must be answered
  // without a shift.
  EXPECT_FALSE(m.Contains(-1));
  EXPECT_FALSE(m.Contains(32));
  EXPECT_TRUE(log.Contains("LayerMask::GetMask: no layer is named \"Nope\"; skipped"));
  EXPECT_FALSE(LayerMask::DefaultRaycastLayers().Contains(Layers::kIgnoreRaycast));
  Layers::Set(29, "");
}

}  // namespace
}  // namespace eng
