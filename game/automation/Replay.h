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
#include "engine/services/Clock.h"

namespace eng {
class Engine;
}

namespace mk {

class GameContent;

struct Replay {
  std::uint64_t seed = 0;
  // The UTC clock when the session began, in ms since 1970; the session's clock then runs with its frames.
  std::int64_t clockStartMs = 0;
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
  struct Pause {
    std::int64_t frame;  // the app was sent away (or came back) before this frame
    bool paused;
  };
  std::vector<Pause> pauses;
  // The frame in which the app was closed (its state is taken as the close began; the replay stops
  // before it); 0 when the session ended otherwise.
  std::int64_t quitFrame = 0;
  std::string finalStateHash;  // the state when recording stopped; empty when unknown
  std::string finalStateText;  // the same state, one fact a line, to show what a replay missed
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
  // `content` is what the final state is read from.
  ReplayRecorder(eng::Engine& engine, const GameContent& content, Replay start);
  void BeforeFrame(float delta);
  void AfterFrame();
  // The final state, unless the app's close already took it (closing resets values in memory).
  void Finish();
  Replay& Recorded() { return _replay; }

 private:
  void TakeFinalState();

  eng::ManualClock _clock;  // timed events read frame time, so a replay sees the same clock
  eng::Engine& _engine;
  const GameContent& _content;
  Replay _replay;
  eng::Subscription _applied, _quitting;
  int _width, _height;
  bool _paused = false;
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
