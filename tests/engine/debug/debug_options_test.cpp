/*
 * Registers named debug actions, runs them by name or index, and checks that an action is listed
 * only as long as its registration handle is held. Register returns that handle; resetting,
 * destroying or overwriting it removes the option. The tests also cover the awkward lifetimes: a
 * handle that outlives the registry, and an action that removes itself while running. Warnings are
 * checked through a log capture set up before the calls that log. The last test covers the panel's
 * visibility flag, which is separate from the registry.
 */
#include "engine/debug/DebugOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/debug/DebugPanelState.h"

namespace {

// Flattens each option to "container/name" so that one comparison checks both content and order.
std::vector<std::string> Names(const eng::DebugOptions& options) {
  std::vector<std::string> out;
  for (const auto& o : options.Options()) out.push_back(o.Container + "/" + o.Name);
  return out;
}

TEST(DebugOptions, ListsInRegistrationOrderAndDropsOnRelease) {
  eng::DebugOptions options;
  auto clear = options.Register("SaveSystem", "DataClear", [] {});
  auto next = options.Register("LevelManager", "NextLevel", [] {});
  auto win = options.Register("LevelManager", "Win", [] {});
  EXPECT_EQ(Names(options),
            (std::vector<std::string>{"SaveSystem/DataClear", "LevelManager/NextLevel", "LevelManager/Win"}));

  next.Reset();
  EXPECT_FALSE(next.Active());
  EXPECT_EQ(Names(options), (std::vector<std::string>{"SaveSystem/DataClear", "LevelManager/Win"}));

  {  // a moved registration still owns the option; the emptied one owns nothing
    eng::DebugOptionRegistration moved = std::move(win);
    EXPECT_FALSE(win.Active());
    EXPECT_TRUE(moved.Active());
    auto later = options.Register("LevelManager", "NextLevel", [] {});
    EXPECT_EQ(Names(options), (std::vector<std::string>{"SaveSystem/DataClear", "LevelManager/Win",
                                                        "LevelManager/NextLevel"}));
  }
  // Leaving the block destroyed both handles declared in it, which released "Win" and the second
  // "NextLevel".
  EXPECT_EQ(Names(options), (std::vector<std::string>{"SaveSystem/DataClear"}));

  // Assigning over a live registration releases the option it held.
  clear = options.Register("SaveSystem", "DataClearAll", [] {});
  // The new option was registered before the assignment let go of the old one, so for a moment
  // both were listed.
  EXPECT_EQ(Names(options), (std::vector<std::string>{"SaveSystem/DataClearAll"}));
}

TEST(DebugOptions, RegistrationMayOutliveTheRegistry) {
  eng::DebugOptionRegistration reg;
  {
    eng::DebugOptions options;
    reg = options.Register("Box", "Open", [] {});
    EXPECT_TRUE(reg.Active());
  }
  // The handle notices that its registry is gone and does not claim to own an option.
  EXPECT_FALSE(reg.Active());
  reg.Reset();  // no registry left to touch
}

TEST(DebugOptions, InvokeRunsTheNamedOptionOnly) {
  eng::DebugOptions options;
  std::vector<std::string> ran;
  auto a = options.Register("A", "DataClear", [&] { ran.push_back("clear"); });
  auto b = options.Register("B", "NextLevel", [&] { ran.push_back("next"); });
  EXPECT_TRUE(options.Invoke("NextLevel"));
  EXPECT_TRUE(options.InvokeAt(0));
  // The name picks the second option and index 0 the first registered, so the run order is the
  // reverse of the registration order.
  EXPECT_EQ(ran, (std::vector<std::string>{"next", "clear"}));
}

TEST(DebugOptions, InvokeOfUnknownOrReleasedOptionLogsAndRunsNothing) {
  eng::LogCapture log;
  eng::DebugOptions options;
  int runs = 0;
  auto reg = options.Register("A", "NextLevel", [&] { ++runs; });
  reg.Reset();
  EXPECT_FALSE(options.Invoke("NextLevel"));
  EXPECT_FALSE(options.Invoke("Nope"));
  EXPECT_FALSE(options.InvokeAt(3));
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(log.Contains("DebugOptions: no option called \"NextLevel\""));
  EXPECT_TRUE(log.Contains("DebugOptions: no option called \"Nope\""));
  // The message gives the count at the time of the call: the one option was already released, so
  // it reads "of 0".
  EXPECT_TRUE(log.Contains("DebugOptions: no option at index 3 of 0"));
}

TEST(DebugOptions, DuplicateNameWarnsAndInvokeRunsTheOlder) {
  eng::LogCapture log;
  eng::DebugOptions options;
  std::string ran;
  auto first = options.Register("LevelA", "Win", [&] { ran = "A"; });
  // A duplicate name is still registered and only logged about, so it can take over once the older
  // one is released.
  auto second = options.Register("LevelB", "Win", [&] { ran = "B"; });
  EXPECT_TRUE(log.Contains(
      "DebugOptions: \"Win\" is already registered by \"LevelA\"; Invoke by name runs the older one"));
  options.Invoke("Win");
  EXPECT_EQ(ran, "A");
  first.Reset();
  options.Invoke("Win");
  EXPECT_EQ(ran, "B");
}

// NextLevel tears down the scene that registered it: the action drops its own
// registration (and a neighbour's) while it runs, then hides the panel.
TEST(DebugOptions, ActionMayReleaseRegistrationsWhileRunning) {
  eng::DebugOptions options;
  eng::DebugPanelState panel;
  panel.Show();
  // Declared ahead of the action, which captures both by reference. The second handle is filled in
  // after the action is registered, which works because the action only runs on Invoke.
  eng::DebugOptionRegistration self, other;
  std::string seen;
  // The string lives inside the callable itself. Reading it after the Reset calls checks that the
  // running action is kept alive although its option has left the list.
  self = options.Register("LevelManager", "NextLevel", [&, captured = std::string("still here")] {
    self.Reset();
    other.Reset();
    seen = captured;  // the action's own state survives its removal
    panel.Hide();
  });
  other = options.Register("LevelManager", "Win", [] {});
  EXPECT_TRUE(options.Invoke("NextLevel"));
  EXPECT_EQ(seen, "still here");
  EXPECT_EQ(options.Count(), 0u);
  EXPECT_FALSE(panel.Visible());
}

TEST(DebugPanelState, ToggleFlipsAndHideStaysHidden) {
  eng::DebugPanelState panel;
  EXPECT_FALSE(panel.Visible());
  // Toggle returns the new visibility, not the previous one.
  EXPECT_TRUE(panel.Toggle());
  EXPECT_FALSE(panel.Toggle());
  panel.Hide();
  EXPECT_FALSE(panel.Visible());
  panel.Show();
  panel.Hide();
  // Hiding twice must not flip the panel back or leave anything to undo: one Toggle afterwards
  // shows it.
  panel.Hide();
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(panel.Toggle());
}

}  // namespace
