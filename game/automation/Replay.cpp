/*
 * Turns a run of the game into data that can be saved, checked and played again. ReplayRecorder
 * notes each frame's delta along with the inputs, pauses and size changes that belong to it, then
 * a hash and text of the final state. The JSON functions write and validate that record, and
 * PlayReplay feeds it to a new GameSession and returns the state it ends in. Frames are numbered
 * from 1 throughout, and frame n uses entry n - 1 of the deltas. Recorder and player must advance
 * the clock and apply events in matching order, or the two runs drift apart.
 */
#include "game/automation/Replay.h"

#include <cmath>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"
#include "game/automation/GameSession.h"
#include "game/automation/StateHash.h"

namespace mk {

// The short lists are positional, so their order is part of the format: ReadReplay takes the
// entries by index and has to change together with this function.
eng::Json ReplayToJson(const Replay& r) {
  eng::Json saves = eng::Json::object();
  for (const auto& [name, text] : r.saves) saves[name] = text;
  eng::Json sizes = eng::Json::array();
  for (const auto& s : r.sizes) sizes.push_back({s.frame, s.width, s.height});
  eng::Json pauses = eng::Json::array();
  for (const auto& p : r.pauses) pauses.push_back({p.frame, p.paused});
  eng::Json inputs = eng::Json::array();
  // Kind, key and source are stored as their enum numbers. Renumbering those enums would change
  // what existing recordings mean.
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

namespace {

// A window or canvas side a real screen can have, in pixels.
constexpr std::int64_t kMaxSide = 16384;
// A recorded frame longer than this is no frame of play.
constexpr double kMaxDelta = 10.0;

bool IsSide(const eng::Json& v) {
  // The type test comes first because get would throw on a text or a list. It also refuses 540.5,
  // which get would otherwise cut to 540.
  return v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= kMaxSide;
}

bool IsFrameOf(const eng::Json& v, std::int64_t frames) {
  // Frame 0 is never valid, and with no deltas recorded no frame is, so such a replay can hold no
  // inputs, sizes or pauses.
  return v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= frames;
}

bool IsSmallInt(const eng::Json& v, int low, int high) {
  return v.is_number_integer() && v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high;
}

// A screen coordinate, well past any screen but inside a float.
bool IsCoordinate(const eng::Json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) <= 1e6;
}

const eng::Json* ListAt(const eng::Json& j, const char* key) {
  const auto it = j.find(key);
  // The pointer leads into `j` and lasts only as long as it does. Null means the key is absent,
  // which lets callers tell a missing list from an empty one.
  return it == j.end() ? nullptr : &*it;
}

// Checks each value before converting it and stops at the first bad one, naming its path, such as
// "inputs[3]". The deltas are read before the lists that refer to frames, since their count is the
// upper limit for each frame number.
eng::Result<Replay> ReadReplay(const eng::Json& j, const std::string& source) {
  auto bad = [&](const std::string& path, const std::string& what) {
    return eng::Fail(source + ": " + path + ": " + what, eng::ErrorKind::Invalid);
  };
  const auto text = [&j](const char* key) {
    const auto it = j.find(key);
    // A missing key and a value of another type both give an empty text, so optional fields are
    // tested for their type before this is used on them.
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (!j.is_object() || text("format") != "mergekeep-replay 1")
    return bad("format", "not a replay file (expected \"format\": \"mergekeep-replay 1\")");
  Replay r;
  // Only a non-negative whole number passes, as the seed fills all 64 bits. The contains test has
  // to come first because indexing a const object with a missing key is undefined.
  if (!j.contains("seed") || !j["seed"].is_number_unsigned()) return bad("seed", "expected a whole number");
  r.seed = j["seed"].get<std::uint64_t>();
  if (j.contains("clockStartMs")) {
    if (!j["clockStartMs"].is_number_integer()) return bad("clockStartMs", "expected a whole number");
    r.clockStartMs = j["clockStartMs"].get<std::int64_t>();
  }
  if (!j.contains("contentHash") || !j["contentHash"].is_string())
    return bad("contentHash", "expected a text");
  r.contentHash = j["contentHash"].get<std::string>();
  if (j.contains("finalStateHash") && !j["finalStateHash"].is_string())
    return bad("finalStateHash", "expected a text");
  r.finalStateHash = text("finalStateHash");
  if (j.contains("finalState") && !j["finalState"].is_string()) return bad("finalState", "expected a text");
  r.finalStateText = text("finalState");
  const eng::Json* w = ListAt(j, "window");
  if (!w || !w->is_array() || w->size() != 2 || !IsSide((*w)[0]) || !IsSide((*w)[1]))
    return bad("window", "expected [width, height], each 1 to " + std::to_string(kMaxSide));
  r.screenWidth = (*w)[0].get<int>();
  r.screenHeight = (*w)[1].get<int>();
  if (const eng::Json* saves = ListAt(j, "saves")) {
    if (!saves->is_object()) return bad("saves", "expected an object of file texts");
    for (const auto& [name, saved] : saves->items()) {
      // PlayReplay later joins this name to the data folder through PutSave, so a name that is no
      // plain file name must stop here.
      if (!saved.is_string() || !eng::IsSafeFileName(name))
        return bad("saves." + eng::Shortened(name), "expected a safe file name and its text");
      r.saves[name] = saved.get<std::string>();
    }
  }
  const eng::Json* deltas = ListAt(j, "deltas");
  if (!deltas || !deltas->is_array()) return bad("deltas", "expected a list of seconds");
  for (std::size_t i = 0; i < deltas->size(); ++i) {
    const eng::Json& d = (*deltas)[i];
    // Written as the negation of a range test so that a NaN, which fails each comparison, is
    // refused too. Zero is allowed.
    if (!d.is_number() || !(d.get<double>() >= 0 && d.get<double>() <= kMaxDelta))
      return bad("deltas[" + std::to_string(i) + "]", "expected seconds, 0 to 10");
    r.deltas.push_back(d.get<float>());
  }
  const std::int64_t frames = static_cast<std::int64_t>(r.deltas.size());
  // Testing the type here lets the loops below assume that a list which is present is an array; an
  // absent one counts as empty.
  for (const char* key : {"sizes", "inputs", "pauses"})
    if (const eng::Json* list = ListAt(j, key); list && !list->is_array()) return bad(key, "expected a list");
  // A named value because the references below may bind to it and need it to outlive their loops.
  const eng::Json none = eng::Json::array();
  const eng::Json* sizes = ListAt(j, "sizes");
  for (std::size_t i = 0; sizes && i < sizes->size(); ++i) {
    const eng::Json& s = (*sizes)[i];
    if (!s.is_array() || s.size() != 3 || !IsFrameOf(s[0], frames) || !IsSide(s[1]) || !IsSide(s[2]))
      return bad("sizes[" + std::to_string(i) + "]", "expected [frame, width, height]");
    r.sizes.push_back({s[0].get<std::int64_t>(), s[1].get<int>(), s[2].get<int>()});
  }
  const eng::Json& inputs = ListAt(j, "inputs") ? *ListAt(j, "inputs") : none;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const eng::Json& e = inputs[i];
    // The sixth entry (touch 0, mouse 1) came later: older recordings were all played as touch.
    const bool ok = e.is_array() && (e.size() == 5 || (e.size() == 6 && IsSmallInt(e[5], 0, 1))) &&
                    IsFrameOf(e[0], frames) &&
                    IsSmallInt(e[1], 0, static_cast<int>(eng::InputEventKind::KeyUp)) && IsCoordinate(e[2]) &&
                    IsCoordinate(e[3]) && IsSmallInt(e[4], 0, static_cast<int>(eng::kKeyCount) - 1);
    if (!ok)
      return bad("inputs[" + std::to_string(i) + "]",
                 "expected [frame, kind, x, y, key, source] within the recording");
    // An entry of five values has no source and gets 0, which is touch.
    const auto pointer = static_cast<eng::PointerSource>(e.size() == 6 ? e[5].get<int>() : 0);
    r.inputs.push_back(
        {e[0].get<std::int64_t>(),
         {static_cast<eng::InputEventKind>(e[1].get<int>()), eng::Vec2{e[2].get<float>(), e[3].get<float>()},
          static_cast<eng::Key>(e[4].get<int>()), pointer}});
  }
  const eng::Json& pauses = ListAt(j, "pauses") ? *ListAt(j, "pauses") : none;
  for (std::size_t i = 0; i < pauses.size(); ++i) {
    const eng::Json& p = pauses[i];
    if (!p.is_array() || p.size() != 2 || !IsFrameOf(p[0], frames) || !p[1].is_boolean())
      return bad("pauses[" + std::to_string(i) + "]", "expected [frame, paused]");
    r.pauses.push_back({p[0].get<std::int64_t>(), p[1].get<bool>()});
  }
  if (j.contains("quitFrame")) {
    const eng::Json& q = j["quitFrame"];
    // Unlike the other frame numbers this one may be 0, meaning the recording holds no quit. With
    // 100 deltas, 0 to 100 pass.
    if (!q.is_number_integer() || q.get<std::int64_t>() < 0 || q.get<std::int64_t>() > frames)
      return bad("quitFrame", "expected a frame of the recording, or 0");
    r.quitFrame = q.get<std::int64_t>();
  }
  return r;
}

}  // namespace

eng::Result<Replay> ReplayFromJson(const eng::Json& j, const std::string& source) {
  return eng::ReadGuarded<Replay>(source, [&] { return ReadReplay(j, source); });
}

eng::Result<void> SaveReplay(const Replay& replay, const std::filesystem::path& file) {
  // The file is replaced as a whole, so a failed write does not leave half a recording under this
  // name.
  return eng::WriteTextFileAtomic(file, eng::DumpCompact(ReplayToJson(replay)) + "\n");
}

eng::Result<Replay> LoadReplay(const std::filesystem::path& file) {
  auto json = eng::ReadJsonFile(file);
  // A file that can't be read and one that isn't JSON are both reported as Invalid, the kind
  // ReplayFromJson's own checks use.
  if (!json) return eng::Fail(json.Error(), eng::ErrorKind::Invalid);
  return ReplayFromJson(json.Value(), file.string());
}

std::map<std::string, std::string> ReadSaves(const std::filesystem::path& folder) {
  std::map<std::string, std::string> saves;
  // With the error code, a folder that is missing or can't be opened gives an empty map instead of
  // an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // Applies the same name check as ReadReplay, so a recording made from these saves isn't
    // refused for a name when it is loaded.
    if (!entry.is_regular_file() || entry.path().extension() != ".json" || !eng::IsSafeFileName(name))
      continue;
    // Binary mode keeps the bytes as they are, without line-ending changes, so the replayed game
    // starts from identical saves.
    std::ifstream in(entry.path(), std::ios::binary);
    saves[name] = std::string{std::istreambuf_iterator<char>(in), {}};
  }
  return saves;
}

// `start` brings what the recorder can't find out itself, such as the seed, content hash and
// saves. Clock start and window size are overwritten here with the current ones. The engine and
// content are held by reference and must outlive the recorder.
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
  // Inputs are noted when the engine applies them, not when they are pushed, under the engine's
  // own frame count. That count has to agree with the number of deltas, so recording must begin
  // with the engine's first frame. The handlers capture `this`, so the recorder must stay at one
  // address.
  _applied = engine.GetInput().EventApplied.Subscribe([this](const eng::InputEvent& e) {
    _replay.inputs.push_back({eng::Time::FrameCount(), e});
  });
  _quitting = engine.Quitting.Subscribe([this] {
    _replay.quitFrame = static_cast<std::int64_t>(_replay.deltas.size());
    // The state is taken inside the quit notification, while the game's objects still exist to be
    // hashed.
    TakeFinalState();
  });
}

void ReplayRecorder::TakeFinalState() {
  _replay.finalStateHash = HashText(StateHash(_content));
  _replay.finalStateText = StateText(_content);
}

void ReplayRecorder::Finish() {
  // After a recorded quit the final state is already stored, and reading it again would replace it
  // with whatever is left of the game.
  if (_replay.quitFrame == 0) TakeFinalState();
}

void ReplayRecorder::BeforeFrame(float delta) {
  // Adding the delta before the frame runs makes the list's size equal the current frame's number,
  // which AfterFrame and the quit handler rely on.
  _replay.deltas.push_back(delta);
  // Game code that asks for the time during this frame sees it already moved on, just as in
  // PlayReplay.
  _clock.AdvanceSeconds(delta);
}

void ReplayRecorder::AfterFrame() {
  // The window's focus pauses the app during a frame's event pump; the replay pauses before that frame.
  if (_engine.Paused() != _paused && _replay.quitFrame == 0) {
    // Only changes are stored: a pause first seen after the 10th delta becomes {10, true}, and
    // nothing follows until play resumes. A pause that begins and ends within one frame leaves no
    // entry.
    _paused = _engine.Paused();
    _replay.pauses.push_back({static_cast<std::int64_t>(_replay.deltas.size()), _paused});
  }
  // The window reports a new size at the start of a frame; the replay sets it before that frame.
  if (eng::Screen::Width() == _width && eng::Screen::Height() == _height) return;
  // Remembering the size keeps later frames from storing it again.
  _width = eng::Screen::Width();
  _height = eng::Screen::Height();
  _replay.sizes.push_back({static_cast<std::int64_t>(_replay.deltas.size()), _width, _height});
}

eng::Result<ReplayOutcome> PlayReplay(const Replay& replay, const std::filesystem::path& contentDir,
                                      bool echoLog) {
  // The content is compared before a session is made, because other level or unit data would lead
  // to another final state even with the same inputs.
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
  // Starting through the loading scene also means Start runs no frames of its own. Opening the
  // game scene directly would run two, and each recorded event would then arrive two frames late.
  options.throughStartScene = true;
  options.echoLog = echoLog;
  GameSession game(options);
  // Replays from before the clock was recorded start from now.
  eng::ManualClock clock(replay.clockStartMs > 0
                             ? eng::UtcTime(std::chrono::milliseconds(replay.clockStartMs))
                             : eng::Clock::Now());
  // The saves have to be in place before Start, so that the boot finds the progress the recording
  // began with.
  for (const auto& [name, text] : replay.saves)
    if (auto written = game.PutSave(name, text); !written)
      return eng::Fail(written.Error());
  std::string error;
  if (!game.Start(error)) return eng::Fail("the game did not start: " + error);
  // One cursor per list, moving only forward. The lists must be in frame order, as the recorder
  // writes them: an entry whose frame has already passed would hold its cursor and everything
  // behind it.
  std::size_t nextInput = 0, nextSize = 0, nextPause = 0;
  for (std::size_t i = 0; i < replay.deltas.size(); ++i) {
    const auto frame = static_cast<std::int64_t>(i + 1);
    // The quit frame itself is not run: with quitFrame 100, frames 1 to 99 play and the state is
    // read after them.
    if (replay.quitFrame > 0 && frame >= replay.quitFrame) break;
    // Pauses and sizes go in before the inputs, so pointer positions are handled with the screen
    // size they were recorded under. Several entries for one frame are applied in their stored
    // order.
    for (; nextPause < replay.pauses.size() && replay.pauses[nextPause].frame == frame; ++nextPause)
      game.GetEngine().SetPaused(replay.pauses[nextPause].paused);
    for (; nextSize < replay.sizes.size() && replay.sizes[nextSize].frame == frame; ++nextSize)
      eng::Screen::SetSize(replay.sizes[nextSize].width, replay.sizes[nextSize].height);
    for (; nextInput < replay.inputs.size() && replay.inputs[nextInput].frame == frame; ++nextInput)
      game.GetEngine().GetInput().Push(replay.inputs[nextInput].event);
    // The clock moves before the frame by the same delta, matching BeforeFrame.
    clock.AdvanceSeconds(replay.deltas[i]);
    game.Tick(replay.deltas[i]);
  }
  // Read while the session is still alive, as its destructor quits the game. Comparing the result
  // with the recorded final state is left to the caller.
  return ReplayOutcome{HashText(StateHash(game.Content())), StateText(game.Content())};
}

}  // namespace mk
