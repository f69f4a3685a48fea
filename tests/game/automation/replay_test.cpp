// Replays: a session recorded headless (uneven frame times, drags on the
// board) plays back to the same final state; other content is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/automation/BoardPlace.h"
#include "game/automation/GameSession.h"
#include "game/automation/Replay.h"
#include "game/automation/StateHash.h"

namespace mk {
namespace {

const std::filesystem::path kContent = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content";

// Turns a place written as in a scenario file into a screen point, at the moment of the call. The
// text must be a well-formed place, because the parse result is used unchecked. A place that
// cannot be resolved fails the test but returns 0,0, so the session still runs to its end.
eng::Vec2 At(const std::string& text) {
  std::string error;
  const auto screen = ResolvePlace(*BoardPlace::Parse(text, error), error);
  EXPECT_TRUE(screen) << error;
  return screen.value_or(eng::Vec2{0.f});
}

// Boots through the loading scene as the program does, merges a chick, places an offer and closes
// the app, as a player's session ends.
Replay RecordSession() {
  SessionOptions options;
  options.contentDir = kContent;
  options.seed = 11;
  options.throughStartScene = true;
  GameSession game(options);
  // The starting conditions are gathered before Start, so the saves are those the game began with
  // and not ones it wrote while playing.
  Replay start;
  start.seed = options.seed;
  start.contentHash = HashText(ContentHash(kContent));
  start.saves = ReadSaves(game.DataDir());
  std::string error;
  EXPECT_TRUE(game.Start(error)) << error;
  ReplayRecorder recorder(game.GetEngine(), game.Content(), start);
  // The session calls these around each frame; they hold the recorder by reference, so it has to
  // live as long as frames are ticked.
  game.beforeFrame = [&](float delta) { recorder.BeforeFrame(delta); };
  game.afterFrame = [&] { recorder.AfterFrame(); };
  // Every third frame lasts 1/30 s and the rest 1/60 s: 60 long and 120 short frames, 2 s of each,
  // 4 s in all. A playback that assumed even frames would drift from this.
  for (int i = 0; i < 180; ++i) game.Tick(i % 3 ? 1.f / 60.f : 1.f / 30.f);  // a window's uneven frames
  const std::string before = StateText(game.Content());
  game.Drag(At("slot 1"), At("drop -1,4"), 0.4f);
  game.Seconds(1.5f);
  game.SetPointer(eng::PointerSource::Mouse);  // a mouse holds no offset: the replay must know
  game.Drag(At("slot 0"), At("drop 0,4"), 0.3f);
  game.Seconds(1.f);
  // Without a visible change the playback test could pass on a session in which nothing happened.
  EXPECT_NE(StateText(game.Content()), before) << "the drags changed the board";

  // The window closes during a frame's event pump; closing puts the values back in memory.
  const std::string beforeClose = StateText(game.Content());
  // Replaces the first hook for the last frame. The recorder is told of the frame before Quit is
  // called, so the closing frame is part of the recording.
  game.beforeFrame = [&](float delta) {
    recorder.BeforeFrame(delta);
    game.GetEngine().Quit();
  };
  game.Tick(1.f / 60.f);
  recorder.Finish();
  EXPECT_EQ(recorder.Recorded().finalStateText, beforeClose) << "the state as the close began";
  // The quit must fall in the last recorded frame, so its number equals the count of frame times.
  EXPECT_EQ(recorder.Recorded().quitFrame, static_cast<std::int64_t>(recorder.Recorded().deltas.size()));
  return recorder.Recorded();
}

TEST(Replay, ARecordedSessionPlaysBackToTheSameFinalState) {
  const Replay recorded = RecordSession();
  // A recording without input would play back to the same state without proving that drags are
  // replayed.
  ASSERT_FALSE(recorded.inputs.empty());
  // Through the file format, as `replay FILE` reads it.
  const auto loaded =
      ReplayFromJson(eng::ParseJson(eng::DumpCompact(ReplayToJson(recorded)), "r").Value(), "r");
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  const auto played = PlayReplay(loaded.Value(), kContent);
  ASSERT_TRUE(played.Ok()) << played.Error();
  // The hashes decide; the state text is printed on failure because a hash alone does not show
  // what differs.
  EXPECT_EQ(played.Value().stateHash, recorded.finalStateHash) << played.Value().stateText;
}

TEST(Replay, ContentThatDiffersFromTheRecordingIsRefused) {
  const auto copy =
      std::filesystem::temp_directory_path() / ("mk-replay-content-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left, since a plain recursive copy
  // fails on files that already exist.
  std::filesystem::remove_all(copy);
  std::filesystem::copy(kContent, copy, std::filesystem::copy_options::recursive);
  Replay replay;
  replay.contentHash = HashText(ContentHash(copy));
  // One frame is enough to play. The run on the untouched copy must succeed first, so that the
  // later refusal can only come from the changed file.
  replay.deltas = {1.f / 60.f};
  EXPECT_TRUE(PlayReplay(replay, copy).Ok());
  // A trailing space leaves the JSON's meaning alone but changes its bytes, and that alone must be
  // refused. The temporary stream closes at the end of this statement, so the space is on disk
  // before the next playback reads it.
  std::ofstream(copy / "levels" / "levels.json", std::ios::app) << " ";
  const auto refused = PlayReplay(replay, copy);
  ASSERT_FALSE(refused.Ok());
  EXPECT_NE(refused.Error().find("recorded on other content"), std::string::npos) << refused.Error();
  std::filesystem::remove_all(copy);
}

// A replay that is valid JSON but wrong in one field, with the JSON path the error has to name.
struct BadReplay {
  const char* json;
  const char* path;
};

class BrokenReplay : public ::testing::TestWithParam<BadReplay> {};

// The colon after the path makes the match exact: an error about deltas[1] does not satisfy a case
// that expects deltas.
TEST_P(BrokenReplay, NamesTheField) {
  const auto r = ReplayFromJson(eng::ParseJson(GetParam().json, "t").Value(), "r.json");
  ASSERT_FALSE(r.Ok());
  EXPECT_NE(r.Error().find(std::string("r.json: ") + GetParam().path + ":"), std::string::npos) << r.Error();
}

// The good fields that come before the frame times, without the braces, so each case adds only
// what it breaks. It is a macro because neighbouring string literals are joined at compile time,
// which a constant could not do. Used alone, it lacks only deltas.
#define MK_HEAD R"("format": "mergekeep-replay 1", "seed": 1, "contentHash": "ab", "window": [540, 960])"
// List positions count from 0, so the -1 after 0.1 is deltas[1]. 1e300 and 1e39 are proper JSON
// numbers but lie beyond a float's range of about 3.4e38. The inputs cases also cover an entry
// with a sixth number, and the save named ../a.json would climb out of its folder.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenReplay,
    ::testing::Values(BadReplay{R"({"seed": 1})", "format"},
                      BadReplay{R"({"format": "mergekeep-replay 1", "seed": "x"})", "seed"},
                      BadReplay{"{" MK_HEAD "}", "deltas"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1, -1])"
                                "}",
                                "deltas[1]"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1], "inputs": [[2, 0, 1, 1, 0]])"
                                "}",
                                "inputs[0]"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1], "inputs": [[1, 9, 1, 1, 0]])"
                                "}",
                                "inputs[0]"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1], "inputs": [[1, 0, 1, 1, 0, 2]])"
                                "}",
                                "inputs[0]"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1], "saves": {"../a.json": ""})"
                                "}",
                                "saves.../a.json"},
                      // Wrong kinds and sizes that once threw or overflowed.
                      BadReplay{R"({"format": 1})", "format"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1], "sizes": {"a": 1})"
                                "}",
                                "sizes"},
                      BadReplay{R"({"format": "mergekeep-replay 1", "seed": 1, "contentHash": "ab",
                                   "finalStateHash": 7, "window": [540, 960], "deltas": []})",
                                "finalStateHash"},
                      BadReplay{R"({"format": "mergekeep-replay 1", "seed": 1, "contentHash": "ab",
                                   "window": [0, 960], "deltas": []})",
                                "window"},
                      BadReplay{R"({"format": "mergekeep-replay 1", "seed": 1, "contentHash": "ab",
                                   "window": [2147483647, 960], "deltas": []})",
                                "window"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1], "sizes": [[1, -5, 960]])"
                                "}",
                                "sizes[0]"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [1e300])"
                                "}",
                                "deltas[0]"},
                      BadReplay{"{" MK_HEAD R"(, "deltas": [0.1], "inputs": [[1, 0, 1e39, 1, 0]])"
                                "}",
                                "inputs[0]"}));
#undef MK_HEAD

}  // namespace
}  // namespace mk
