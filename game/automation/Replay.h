// Replays: a recorded session (the seed, a hash of the content folder, the
// save files it started from, each frame's delta time and window size, and
// every input event with its frame) played back headless to the same end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/input/InputEvent.h"
#include "engine/io/Json.h"

namespace eng {
class Engine;
}

namespace mk {

struct Replay {
  std::uint64_t seed = 0;
  std::string contentHash;                   // HashText of ContentHash
  std::map<std::string, std::string> saves;  // file name -> text, as the session found them
  int screenWidth = 540, screenHeight = 960;
  std::vector<float> deltas;  // one per frame, in order
  struct Sized {
    std::int64_t frame;  // from this frame on (1 = the first)
    int width, height;
  };
  std::vector<Sized> sizes;
  struct Input {
    std::int64_t frame;  // applied at the start of this frame
    eng::InputEvent event;
  };
  std::vector<Input> inputs;
  std::string finalStateHash;  // the state when recording stopped; empty when unknown
};

eng::Json ReplayToJson(const Replay& replay);
// A failure names the source and the JSON path of the first bad field.
eng::Result<Replay> ReplayFromJson(const eng::Json& json, const std::string& source);
eng::Result<void> SaveReplay(const Replay& replay, const std::filesystem::path& file);
eng::Result<Replay> LoadReplay(const std::filesystem::path& file);

// Every .json file in `folder` by name (the saves a session starts from).
std::map<std::string, std::string> ReadSaves(const std::filesystem::path& folder);

// Records frames into a replay: call BeforeFrame(delta) before each Tick and
// AfterFrame() after it; input events are taken as the engine applies them.
class ReplayRecorder {
 public:
  ReplayRecorder(eng::Engine& engine, Replay start);
  void BeforeFrame(float delta);
  void AfterFrame();
  Replay& Recorded() { return _replay; }

 private:
  Replay _replay;
  eng::Subscription _applied;
  int _width, _height;
};

struct ReplayOutcome {
  std::string stateHash;
  std::string stateText;
};

// Plays `replay` headless on the content in `contentDir` in a fresh data folder. Refuses (Invalid) a
// replay recorded on other content.
eng::Result<ReplayOutcome> PlayReplay(const Replay& replay, const std::filesystem::path& contentDir,
                                      bool echoLog = false);

}  // namespace mk
