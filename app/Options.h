// The program's command line: `mergekeep [play] [options]` or
// `mergekeep validate-content [DIR]`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mk {

struct Options {
  std::string command = "play";           // "play" or "validate-content"
  std::optional<std::string> contentDir;  // validate-content's DIR
  bool headless = false;
  std::optional<int> frames;  // run this many frames, then quit
  std::optional<std::string> dataDir;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  int windowWidth = 540;
  int windowHeight = 960;
  std::optional<std::string> screenshot;  // write a PNG after the last frame
  bool verbose = false;
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace mk
