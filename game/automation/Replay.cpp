#include "game/automation/Replay.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"
#include "game/automation/GameSession.h"
#include "game/automation/StateHash.h"

namespace mk {

eng::Json ReplayToJson(const Replay& r) {
  eng::Json saves = eng::Json::object();
  for (const auto& [name, text] : r.saves) saves[name] = text;
  eng::Json sizes = eng::Json::array();
  for (const auto& s : r.sizes) sizes.push_back({s.frame, s.width, s.height});
  eng::Json pauses = eng::Json::array();
  for (const auto& p : r.pauses) pauses.push_back({p.frame, p.paused});
  eng::Json inputs = eng::Json::array();
  for (const auto& i : r.inputs)
    inputs.push_back({i.frame, static_cast<int>(i.event.Kind), i.event.Position.x, i.event.Position.y,
                      static_cast<int>(i.event.Key), static_cast<int>(i.event.Source)});
  return {{"format", "mergekeep-replay 1"},
          {"seed", r.seed},
          {"clockStartMs", r.clockStartMs},
          {"contentHash", r.contentHash},
          {"window", {r.screenWidth, r.screenHeight}},
          {"finalStateHash", r.finalStateHash},
          {"finalState", r.finalStateText},
          {"quitFrame", r.quitFrame},
          {"saves", saves},
          {"sizes", sizes},
          {"inputs", inputs},
          {"pauses", pauses},
          {"deltas", r.deltas}};
}

eng::Result<Replay> ReplayFromJson(const eng::Json& j, const std::string& source) {
  auto bad = [&](const std::string& path, const std::string& what) {
    return eng::Fail(source + ": " + path + ": " + what, eng::ErrorKind::Invalid);
  };
  if (!j.is_object() || j.value("format", "") != "mergekeep-replay 1")
    return bad("format", "not a replay file (expected \"format\": \"mergekeep-replay 1\")");
  Replay r;
  if (!j.contains("seed") || !j["seed"].is_number_unsigned()) return bad("seed", "expected a whole number");
  r.seed = j["seed"].get<std::uint64_t>();
  if (j.contains("clockStartMs")) {
    if (!j["clockStartMs"].is_number_integer()) return bad("clockStartMs", "expected a whole number");
    r.clockStartMs = j["clockStartMs"].get<std::int64_t>();
  }
  if (!j.contains("contentHash") || !j["contentHash"].is_string())
    return bad("contentHash", "expected a text");
  r.contentHash = j["contentHash"].get<std::string>();
  r.finalStateHash = j.value("finalStateHash", "");
  if (j.contains("finalState") && !j["finalState"].is_string()) return bad("finalState", "expected a text");
  r.finalStateText = j.value("finalState", "");
  const eng::Json& w = j.value("window", eng::Json());
  if (!w.is_array() || w.size() != 2 || !w[0].is_number_integer() || !w[1].is_number_integer())
    return bad("window", "expected [width, height]");
  r.screenWidth = w[0].get<int>();
  r.screenHeight = w[1].get<int>();
  if (j.contains("saves")) {
    if (!j["saves"].is_object()) return bad("saves", "expected an object of file texts");
    for (const auto& [name, text] : j["saves"].items()) {
      if (!text.is_string() || !eng::IsSafeFileName(name))
        return bad("saves." + name, "expected a safe file name and its text");
      r.saves[name] = text.get<std::string>();
    }
  }
  if (!j.contains("deltas") || !j["deltas"].is_array()) return bad("deltas", "expected a list of seconds");
  for (std::size_t i = 0; i < j["deltas"].size(); ++i) {
    const eng::Json& d = j["deltas"][i];
    if (!d.is_number() || d.get<double>() < 0)
      return bad("deltas[" + std::to_string(i) + "]", "expected seconds");
    r.deltas.push_back(d.get<float>());
  }
  const std::int64_t frames = static_cast<std::int64_t>(r.deltas.size());
  for (std::size_t i = 0; j.contains("sizes") && i < j["sizes"].size(); ++i) {
    const eng::Json& s = j["sizes"][i];
    if (!s.is_array() || s.size() != 3 || !s[0].is_number_integer() || s[0].get<std::int64_t>() < 1 ||
        s[0].get<std::int64_t>() > frames || !s[1].is_number_integer() || !s[2].is_number_integer())
      return bad("sizes[" + std::to_string(i) + "]", "expected [frame, width, height]");
    r.sizes.push_back({s[0].get<std::int64_t>(), s[1].get<int>(), s[2].get<int>()});
  }
  for (std::size_t i = 0; j.contains("inputs") && i < j["inputs"].size(); ++i) {
    const eng::Json& e = j["inputs"][i];
    // The sixth entry (touch 0, mouse 1) came later: older recordings were all played as touch.
    const bool ok = e.is_array() &&
                    (e.size() == 5 || (e.size() == 6 && e[5].is_number_integer() && e[5].get<int>() >= 0 &&
                                       e[5].get<int>() <= 1)) &&
                    e[0].is_number_integer() && e[0].get<std::int64_t>() >= 1 &&
                    e[0].get<std::int64_t>() <= frames && e[1].is_number_integer() && e[1].get<int>() >= 0 &&
                    e[1].get<int>() <= static_cast<int>(eng::InputEventKind::KeyUp) && e[2].is_number() &&
                    e[3].is_number() && e[4].is_number_integer() && e[4].get<int>() >= 0 &&
                    e[4].get<int>() < static_cast<int>(eng::kKeyCount);
    if (!ok)
      return bad("inputs[" + std::to_string(i) + "]",
                 "expected [frame, kind, x, y, key, source] within the recording");
    const auto pointer = static_cast<eng::PointerSource>(e.size() == 6 ? e[5].get<int>() : 0);
    r.inputs.push_back(
        {e[0].get<std::int64_t>(),
         {static_cast<eng::InputEventKind>(e[1].get<int>()), eng::Vec2{e[2].get<float>(), e[3].get<float>()},
          static_cast<eng::Key>(e[4].get<int>()), pointer}});
  }
  for (std::size_t i = 0; j.contains("pauses") && i < j["pauses"].size(); ++i) {
    const eng::Json& p = j["pauses"][i];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || p[0].get<std::int64_t>() < 1 ||
        p[0].get<std::int64_t>() > frames || !p[1].is_boolean())
      return bad("pauses[" + std::to_string(i) + "]", "expected [frame, paused]");
    r.pauses.push_back({p[0].get<std::int64_t>(), p[1].get<bool>()});
  }
  if (j.contains("quitFrame")) {
    const eng::Json& q = j["quitFrame"];
    if (!q.is_number_integer() || q.get<std::int64_t>() < 0 || q.get<std::int64_t>() > frames)
      return bad("quitFrame", "expected a frame of the recording, or 0");
    r.quitFrame = q.get<std::int64_t>();
  }
  return r;
}

eng::Result<void> SaveReplay(const Replay& replay, const std::filesystem::path& file) {
  return eng::WriteTextFileAtomic(file, eng::DumpCompact(ReplayToJson(replay)) + "\n");
}

eng::Result<Replay> LoadReplay(const std::filesystem::path& file) {
  auto json = eng::ReadJsonFile(file);
  if (!json) return eng::Fail(json.Error(), eng::ErrorKind::Invalid);
  return ReplayFromJson(json.Value(), file.string());
}

std::map<std::string, std::string> ReadSaves(const std::filesystem::path& folder) {
  std::map<std::string, std::string> saves;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.path().extension() != ".json" || !eng::IsSafeFileName(name))
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    saves[name] = std::string{std::istreambuf_iterator<char>(in), {}};
  }
  return saves;
}

ReplayRecorder::ReplayRecorder(eng::Engine& engine, const GameContent& content, Replay start)
    : _clock(eng::Clock::Now()),
      _engine(engine),
      _content(content),
      _replay(std::move(start)),
      _width(eng::Screen::Width()),
      _height(eng::Screen::Height()),
      _paused(engine.Paused()) {
  _replay.clockStartMs = _clock.UtcNow().time_since_epoch().count();
  _replay.screenWidth = _width;
  _replay.screenHeight = _height;
  _applied = engine.GetInput().EventApplied.Subscribe([this](const eng::InputEvent& e) {
    _replay.inputs.push_back({eng::Time::FrameCount(), e});
  });
  _quitting = engine.Quitting.Subscribe([this] {
    _replay.quitFrame = static_cast<std::int64_t>(_replay.deltas.size());
    TakeFinalState();
  });
}

void ReplayRecorder::TakeFinalState() {
  _replay.finalStateHash = HashText(StateHash(_content));
  _replay.finalStateText = StateText(_content);
}

void ReplayRecorder::Finish() {
  if (_replay.quitFrame == 0) TakeFinalState();
}

void ReplayRecorder::BeforeFrame(float delta) {
  _replay.deltas.push_back(delta);
  _clock.AdvanceSeconds(delta);
}

void ReplayRecorder::AfterFrame() {
  // The window's focus pauses the app during a frame's event pump; the replay pauses before that frame.
  if (_engine.Paused() != _paused && _replay.quitFrame == 0) {
    _paused = _engine.Paused();
    _replay.pauses.push_back({static_cast<std::int64_t>(_replay.deltas.size()), _paused});
  }
  // The window reports a new size at the start of a frame; the replay sets it before that frame.
  if (eng::Screen::Width() == _width && eng::Screen::Height() == _height) return;
  _width = eng::Screen::Width();
  _height = eng::Screen::Height();
  _replay.sizes.push_back({static_cast<std::int64_t>(_replay.deltas.size()), _width, _height});
}

eng::Result<ReplayOutcome> PlayReplay(const Replay& replay, const std::filesystem::path& contentDir,
                                      bool echoLog) {
  const std::string here = HashText(ContentHash(contentDir));
  if (here != replay.contentHash)
    return eng::Fail("the replay was recorded on other content (content hash " + replay.contentHash +
                         ", this content " + here + "); play it with the content it was recorded on",
                     eng::ErrorKind::Invalid);
  SessionOptions options;
  options.contentDir = contentDir;
  options.seed = replay.seed;
  options.screenWidth = replay.screenWidth;
  options.screenHeight = replay.screenHeight;
  options.throughStartScene = true;
  options.echoLog = echoLog;
  GameSession game(options);
  // Replays from before the clock was recorded start from now.
  eng::ManualClock clock(replay.clockStartMs > 0
                             ? eng::UtcTime(std::chrono::milliseconds(replay.clockStartMs))
                             : eng::Clock::Now());
  for (const auto& [name, text] : replay.saves)
    if (auto written = eng::WriteTextFileAtomic(game.DataDir() / name, text); !written)
      return eng::Fail(written.Error());
  std::string error;
  if (!game.Start(error)) return eng::Fail("the game did not start: " + error);
  std::size_t nextInput = 0, nextSize = 0, nextPause = 0;
  for (std::size_t i = 0; i < replay.deltas.size(); ++i) {
    const auto frame = static_cast<std::int64_t>(i + 1);
    if (replay.quitFrame > 0 && frame >= replay.quitFrame) break;
    for (; nextPause < replay.pauses.size() && replay.pauses[nextPause].frame == frame; ++nextPause)
      game.GetEngine().SetPaused(replay.pauses[nextPause].paused);
    for (; nextSize < replay.sizes.size() && replay.sizes[nextSize].frame == frame; ++nextSize)
      eng::Screen::SetSize(replay.sizes[nextSize].width, replay.sizes[nextSize].height);
    for (; nextInput < replay.inputs.size() && replay.inputs[nextInput].frame == frame; ++nextInput)
      game.GetEngine().GetInput().Push(replay.inputs[nextInput].event);
    clock.AdvanceSeconds(replay.deltas[i]);
    game.Tick(replay.deltas[i]);
  }
  return ReplayOutcome{HashText(StateHash(game.Content())), StateText(game.Content())};
}

}  // namespace mk
