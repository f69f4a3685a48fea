// The analytics file in a data folder of its own: one JSON line per report,
// files rotated and capped.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/io/Files.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/services/Clock.h"
#include "tests/engine/io/TempFolder.h"

namespace eng {
namespace {

class AnalyticsFileSinkTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  // The sink is not handed this clock, yet the times it writes come from it, so a test can expect
  // them to the millisecond and move them with Advance.
  ManualClock clock{UtcTime(std::chrono::milliseconds(1'798'224'964'123))};
  LogCapture log;

  static AnalyticsReport Step(int wave) {
    AnalyticsReport r;
    r.call = "level_step";
    r.levelNumber = 4;
    r.score = wave;
    return r;
  }
  std::vector<std::string> Lines(const std::string& file) {
    // A file that cannot be read gives no lines instead of an error.
    auto text = ReadTextFile(folder.Path() / file);
    std::vector<std::string> lines;
    std::istringstream in(text ? text.Value() : "");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AnalyticsFileSinkTest, AppendsOneTimedLinePerReport) {
  AnalyticsFileSink sink;
  sink.Report(Step(1));
  clock.Advance(std::chrono::seconds(2));
  sink.Report(Step(2));
  ASSERT_EQ(AnalyticsFileSink::ReportFiles(), std::vector<std::string>{"analytics-000001.jsonl"});
  EXPECT_EQ(Lines("analytics-000001.jsonl"),
            (std::vector<std::string>{
                R"({"time":"2026-12-25T18:56:04.123Z","call":"level_step","levelNumber":4,"score":1})",
                R"({"time":"2026-12-25T18:56:06.123Z","call":"level_step","levelNumber":4,"score":2})"}));
}

TEST_F(AnalyticsFileSinkTest, StartsANewFileAtTheLimitAndKeepsTheNewestFew) {
  {
    // A line with its newline takes 82 or 83 bytes, so two fit in 200 and a third would not.
    // Twenty reports fill files 1 to 10, the next run's report opens 11, and keeping three leaves
    // 9, 10 and 11.
    AnalyticsFileSink sink(/*fileBytes*/ 200, /*keepFiles*/ 3);
    for (int wave = 0; wave < 20; ++wave) sink.Report(Step(wave));
  }
  AnalyticsFileSink next(200, 3);  // two lines a file: ten files, and a later run goes on numbering
  next.Report(Step(99));
  const std::vector<std::string> files = AnalyticsFileSink::ReportFiles();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files.back(), "analytics-000011.jsonl");
  for (const std::string& f : files) {
    EXPECT_LE(std::filesystem::file_size(folder.Path() / f), 200u) << f;
    for (const std::string& line : Lines(f)) EXPECT_TRUE(ParseJson(line, f)) << line;
  }
  EXPECT_NE(Lines(files.back()).back().find("\"score\":99"), std::string::npos);
}

TEST_F(AnalyticsFileSinkTest, AFolderItCannotWriteStopsTheReportsWithOneWarning) {
  ASSERT_TRUE(Files::Write("Coin.json", "{}"));
  DataFolder::SetOverride(folder.Path() / "Coin.json" / "inside");  // under a file: nothing can go there
  AnalyticsFileSink sink;
  sink.Report(Step(1));
  // The first failure has already stopped the sink, so this report must not add a second warning.
  sink.Report(Step(2));
  EXPECT_TRUE(sink.Stopped());
  EXPECT_EQ(log.CountMentions("Analytics: could not write the report file ("), 1);
  // The override has to go back first, since Files::Read looks in the data folder and Coin.json
  // lies in the earlier one.
  DataFolder::SetOverride(folder.Path());
  EXPECT_EQ(Files::Read("Coin.json").Value(), "{}");
}

TEST_F(AnalyticsFileSinkTest, AFullDiskRemovesTheReportFilesAndStopsTheReportsAndTheSavesKeepTheirs) {
  ASSERT_TRUE(Files::Write("Coin.json", R"({"Value":"100"})"));
  FaultyFileSystem faulty(Disk());
  // Installed before the sink exists, and declared after `faulty` so that it is undone first,
  // while the object it refers to still lives.
  ScopedFileSystem scoped(faulty);
  AnalyticsFileSink sink;
  sink.Report(Step(1));
  ASSERT_EQ(AnalyticsFileSink::ReportFiles().size(), 1u) << "the reports go through the data folder's files";

  // Only writes fail from here on. Reads and removals still work, which lets the sink delete its
  // own files and the test read the save back.
  faulty.FailAlways(FileCall::Write, ENOSPC);
  sink.Report(Step(2));  // half a line lands, then the disk is full
  EXPECT_TRUE(sink.Stopped());
  EXPECT_TRUE(AnalyticsFileSink::ReportFiles().empty()) << "the report files make room for the saves";
  EXPECT_EQ(log.CountMentions("Analytics: could not write the report file (No space left on device)"), 1);
  EXPECT_EQ(Files::Read("Coin.json").Value(), R"({"Value":"100"})");

  faulty.Disarm();  // room again: the saves go on, the reports stay off for this run
  sink.Report(Step(3));
  EXPECT_TRUE(AnalyticsFileSink::ReportFiles().empty());
  ASSERT_TRUE(Files::Write("Coin.json", R"({"Value":"120"})"));
  // Read by full path instead of through Files::Read, to check what really lies in the folder.
  EXPECT_EQ(ReadTextFile(folder.Path() / "Coin.json").Value(), R"({"Value":"120"})");
}

}  // namespace
}  // namespace eng
