// The program's command line: `mergekeep [play] [options]`, `mergekeep
// validate-content [DIR]`, `mergekeep script FILE`, `mergekeep simulate
// [options]` and `mergekeep replay FILE`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mk {

struct Options {
  std::string command = "play";           // play, validate-content, script, simulate or replay
  std::optional<std::string> contentDir;  // validate-content's DIR
  std::string file;                       // script's and replay's FILE
  bool headless = false;
  std::optional<int> frames;  // run this many frames, then quit
  std::optional<std::string> dataDir;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  int windowWidth = 540;
  int windowHeight = 960;
  std::optional<std::string> screenshot;  // write a PNG after the last frame
  std::optional<std::string> record;      // play: write a replay of the session here
  std::optional<std::string> level;       // simulate: one level's name or id; every level when unset
  int runs = 10;                          // simulate: runs per level
  int jobs = 0;                           // simulate: processes side by side; 0 for one per core
  int moveCap = 300;                      // simulate: moves before the bot gives up
  bool json = false;                      // simulate: the report as JSON
  bool watchContent = false;              // play: reload content when its files change
  bool anyPath = false;                   // script: the file's folders may lie anywhere
  bool verbose = false;
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The whole usage, or one command's when `command` names one.
std::string UsageText(const std::string& command = {});

}  // namespace mk
