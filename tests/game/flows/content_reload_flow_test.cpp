// Content hot reload on a copy of the shipped folder: a file that no longer
// loads leaves the level running on the old content with its errors in the
// log and the panel; a sound edit is in play a moment later, the level built
// again from its new design.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/debug/DebugPanelState.h"
#include "game/automation/GameSession.h"
#include "game/debug/ContentWatcher.h"
#include "game/level/LevelSO.h"
#include "tests/engine/io/TempFolder.h"

namespace mk {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
  std::string text = Read(file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::trunc) << text;
}

struct Watching {
  Watching() { ContentWatcher::SetWatching(true); }
  ~Watching() {
    ContentWatcher::SetWatching(false);
    eng::DebugPanelState::Shared().SetMessages({});
  }
};

TEST(ContentReloadFlow, ABrokenFileKeepsTheOldLevelAndASoundEditRebuildsIt) {
  eng::test::TempFolder content;
  std::filesystem::copy(std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content", content.Path(),
                        std::filesystem::copy_options::recursive);
  const auto levelFile = content.Path() / "levels" / "level_001.json";
  Watching watching;
  SessionOptions options;
  options.contentDir = content.Path();
  GameSession game(options);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  const GameContent* before = &game.Content();
  const LevelSO* playing = game.BuiltLevel();
  ASSERT_EQ(playing->Name(), "Level_001");

  Replace(levelFile, "\"cells\": [\"Crate\"]", "\"cells\": [\"Crate_9\"]");
  game.Seconds(0.6f);
  EXPECT_TRUE(game.Logged("Content reload failed with 1 error(s); still playing the old content:"));
  EXPECT_EQ(game.Log().CountMentions("level_001.json: grid.legend.c.cells[0]: no catalogue entry 'Crate_9'"),
            1);
  EXPECT_EQ(&game.Content(), before);
  EXPECT_EQ(game.BuiltLevel(), playing);
  EXPECT_EQ(eng::DebugPanelState::Shared().Messages().size(), 2u);
  game.Seconds(1.f);  // reported once, not at every look
  EXPECT_EQ(game.Log().CountMentions("Content reload failed"), 1);

  Replace(levelFile, "\"cells\": [\"Crate_9\"]", "\"cells\": [\"Crate\"]");
  Replace(levelFile, "{\"prefabData\": \"Coin\", \"value\": 20", "{\"prefabData\": \"Coin\", \"value\": 30");
  game.ClearLog();
  game.Seconds(0.6f);
  game.Frames(2);
  EXPECT_TRUE(game.Log().Mentions("Content reloaded from"));
  EXPECT_NE(&game.Content(), before);
  ASSERT_EQ(game.BuiltLevel()->Name(), "Level_001");
  EXPECT_EQ(game.BuiltLevel()->levelCompleteRewards.at(0).value, 30);
  EXPECT_TRUE(game.Logged("Using Fresh Data!"));
  EXPECT_TRUE(eng::DebugPanelState::Shared().Messages().empty());
}

}  // namespace
}  // namespace mk
