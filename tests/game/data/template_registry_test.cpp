/*
 * Checks that template names stay unique in the registry that maps a name to a builder. The first
 * test registers two builders under one name, then builds by that name to see which one runs; the
 * second loads the built-in set and treats any logged line as a failure.
 */
#include "game/data/TemplateRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace mk {
namespace {

TEST(TemplateRegistry, ASecondBuilderUnderATakenNameIsRefusedByNameAndTheFirstStays) {
  eng::Engine engine;
  TemplateRegistry registry;
  eng::LogCapture log;
  int built = 0;
  // The builders return null because only their side effect matters: built records which of the
  // two ran.
  EXPECT_TRUE(registry.Register("CannonBall", [&](const TemplateArgs&) {
    built = 1;
    return nullptr;
  }));
  EXPECT_FALSE(registry.Register("CannonBall", [&](const TemplateArgs&) {
    built = 2;
    return nullptr;
  }));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Error);
  EXPECT_TRUE(log.Mentions("object template 'CannonBall' is registered twice")) << log.Lines()[0].text;

  registry.Build({"CannonBall"});
  EXPECT_EQ(built, 1) << "the first builder is the one kept";
}

TEST(TemplateRegistry, EveryBuiltInTemplateHasANameOfItsOwn) {
  TemplateRegistry registry;
  eng::LogCapture log;
  RegisterBuiltInTemplates(registry);
  // A duplicate name is reported through the log, so forwarding the captured lines names the
  // clashing template in the test output.
  for (const eng::LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
  EXPECT_FALSE(registry.Names().empty());
}

}  // namespace
}  // namespace mk
