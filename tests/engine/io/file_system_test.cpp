/*
 * Tests the saving code at two levels. The first suite runs one script against the disk and
 * against memory, to hold both to the same results. The second puts a fault injector over the
 * in-memory files, so that a chosen call fails, and then looks at the stored bytes directly. Its
 * tests follow a save through temporary file, sync, rename and folder sync, then through batches
 * and the journal that lets several files change together. The file system in use and the data
 * folder are global, so the fixtures install and remove them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/SaveBatch.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The same behaviour on the disk and in memory: the in-memory layer stands in
// for the disk in simulations, so it must fail where the disk fails.
class EveryFileSystem : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter is true for memory. TempFolder has already pointed the data folder at the disk
  // by now, so only the memory run has to move it.
  void SetUp() override {
    if (GetParam()) {
      _memory = std::make_unique<MemoryFileSystem>();
      _scope = std::make_unique<ScopedFileSystem>(*_memory);
      DataFolder::SetOverride("/saves/player");
    }
  }
  void TearDown() override { DataFolder::SetOverride(_folder.Path()); }
  FileSystem& Fs() { return CurrentFileSystem(); }
  fs::path Folder() { return DataFolder::Path().Value(); }

  // Members are destroyed in reverse order, so the scope goes before the file system it refers to,
  // and the folder goes last.
  test::TempFolder _folder;
  std::unique_ptr<MemoryFileSystem> _memory;
  std::unique_ptr<ScopedFileSystem> _scope;
};

TEST_P(EveryFileSystem, FilesBehaveAlike) {
  EXPECT_TRUE(Files::Read("a.json").IsNotFound());
  EXPECT_TRUE(Files::List(".json").Value().empty()) << "no folder yet is an empty list";
  ASSERT_TRUE(Files::Write("a.json", "{\"x\":1}"));
  ASSERT_TRUE(Files::Write("b.json", "[]"));
  ASSERT_TRUE(Files::Write("a.json", "{}")) << "a shorter text replaces a longer one";
  EXPECT_EQ(Files::Read("a.json").Value(), "{}");
  EXPECT_EQ(Files::List(".json").Value(), (std::vector<std::string>{"a.json", "b.json"}));
  EXPECT_EQ(Fs().Info(Folder() / "a.json").kind, PathKind::File);
  EXPECT_EQ(Fs().Info(Folder() / "a.json.tmp").kind, PathKind::Missing);

  ASSERT_TRUE(Files::Rename("a.json", "a.json.corrupt"));
  EXPECT_FALSE(Files::Exists("a.json"));
  EXPECT_TRUE(Files::Rename("a.json", "x.json").IsNotFound());
  EXPECT_TRUE(Files::Delete("a.json")) << "a missing file is already deleted";
  EXPECT_TRUE(Files::Delete("a.json.corrupt"));

  // A folder under a file's name must fail as something other than "not found", or a caller would
  // take it for a save that does not exist yet.
  ASSERT_TRUE(Fs().CreateFolders(Folder() / "c.json"));
  EXPECT_FALSE(Files::Read("c.json"));
  EXPECT_FALSE(Files::Read("c.json").IsNotFound());
  EXPECT_FALSE(Files::Delete("c.json"));
  const Result<void> overFolder = Files::Write("c.json", "x");
  ASSERT_FALSE(overFolder);
  EXPECT_NE(overFolder.Error().find("Is a directory"), std::string::npos) << overFolder.Error();
  // The failed write has to clean up its temporary file as well.
  EXPECT_EQ(Fs().Info(Folder() / "c.json.tmp").kind, PathKind::Missing);

  const Result<FileHandle> first = Fs().CreateNew(Folder() / "d");
  ASSERT_TRUE(first);
  EXPECT_FALSE(Fs().CreateNew(Folder() / "d")) << "creation is exclusive";
  EXPECT_TRUE(Fs().Close(first.Value()));
  EXPECT_TRUE(Fs().CreateNew(Folder() / "no/such/folder").IsNotFound());
}

INSTANTIATE_TEST_SUITE_P(DiskAndMemory, EveryFileSystem, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Memory" : "Disk"; });

class SaveLayer : public ::testing::Test {
 protected:
  // Calls pass through the fault layer to the memory below it. The members must stay in this
  // order, since each one is built on the one before.
  SaveLayer() : _faulty(_memory), _scope(_faulty) { DataFolder::SetOverride("/data"); }
  ~SaveLayer() override { DataFolder::ClearOverride(); }
  // Reads the stored map directly, so a check neither trips an armed fault nor adds to the call
  // counts.
  std::string Text(const std::string& name) {
    auto it = _memory.Files().find("/data/" + name);
    return it == _memory.Files().end() ? "<missing>" : it->second;
  }

  MemoryFileSystem _memory;
  FaultyFileSystem _faulty;
  ScopedFileSystem _scope;
};

TEST_F(SaveLayer, AFaultAtAnyCallKeepsTheOldFileAndIsReported) {
  // Five calls with two errors each give ten rounds, and every round starts from a file holding
  // "old".
  for (FileCall call : {FileCall::Open, FileCall::Write, FileCall::Sync, FileCall::Close, FileCall::Rename}) {
    for (int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(FileCallName(call)) + " " + ErrnoReason(error));
      _faulty.Disarm();
      ASSERT_TRUE(Files::Write("save.json", "old"));
      _faulty.Arm({call, 1, error});
      const Result<void> written = Files::Write("save.json", "new!");
      // Without this a round could pass although the write never made the call under test.
      EXPECT_EQ(_faulty.Fired(), 1);
      ASSERT_FALSE(written);
      EXPECT_NE(written.Error().find(ErrnoReason(error)), std::string::npos) << written.Error();
      // A failed folder sync comes after the rename: the new file is there, but not known to last.
      EXPECT_EQ(Text("save.json"), _faulty.Calls(FileCall::Sync) == 2 ? "new!" : "old");
      EXPECT_EQ(Text("save.json.tmp"), "<missing>");
      // A handle must be closed even when the step that used it failed.
      EXPECT_EQ(_memory.OpenCount(), 0u);
      _faulty.Disarm();
      ASSERT_TRUE(Files::Write("save.json", "new!")) << "retried, it is written";
      EXPECT_EQ(Text("save.json"), "new!");
    }
  }
}

TEST_F(SaveLayer, ABatchWritesOnlyChangedFilesSyncsOnceAndSaysWhatFailed) {
  ASSERT_TRUE(Files::Write("a.json", "1"));
  ASSERT_TRUE(Files::Write("b.json", "1"));
  _faulty.Arm({FileCall::Rename, 99, EIO});  // counts calls, fails none
  std::vector<SaveOutcome> seen;
  // The callback holds a reference to seen, so the subscription is declared after it and ends
  // first.
  Subscription hook = SaveBatch::Finished().Subscribe([&](const SaveOutcome& o) { seen.push_back(o); });
  SaveBatch batch;
  EXPECT_TRUE(Files::Write("a.json", "1"));
  EXPECT_TRUE(Files::Write("b.json", "2"));
  EXPECT_TRUE(Files::Write("c.json", "3"));
  // Finish does the one folder sync for the whole batch. The unchanged a.json costs nothing, so
  // b.json and c.json make two renames and, with the folder, three syncs.
  const SaveOutcome outcome = batch.Finish();
  EXPECT_TRUE(outcome.Ok());
  EXPECT_EQ(outcome.Count(FileWrite::Unchanged), 1);
  EXPECT_EQ(outcome.Count(FileWrite::Written), 2);
  EXPECT_EQ(_faulty.Calls(FileCall::Rename), 2);
  EXPECT_EQ(_faulty.Calls(FileCall::Sync), 3) << "one per file, one for the folder";
  ASSERT_EQ(seen.size(), 1u) << "the hook runs once per batch";

  // A file replaced behind the layer's back is written again.
  _memory.Put("/data/a.json", "99");
  // Every write fails from here on. b.json still succeeds because it already holds "2" and needs
  // no write, while a.json now holds "99" and has to be tried.
  _faulty.FailAlways(FileCall::Write, ENOSPC);
  SaveBatch full;
  EXPECT_FALSE(Files::Write("a.json", "1"));
  EXPECT_TRUE(Files::Write("b.json", "2"));
  const SaveOutcome failed = full.Finish();
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.FailedNames(), std::vector<std::string>{"a.json"});
  EXPECT_EQ(Text("a.json"), "99");
}

TEST_F(SaveLayer, AFailedFolderSyncFailsTheBatchSoItsFilesAreWrittenAgain) {
  ASSERT_TRUE(Files::Write("a.json", "1"));
  {
    SaveBatch batch;
    ASSERT_TRUE(Files::Write("a.json", "2"));
    // Armed after the write, so the first sync it counts is one made by Finish.
    _faulty.Arm({FileCall::Sync, 1, EIO});
    const SaveOutcome outcome = batch.Finish();
    EXPECT_EQ(outcome.FailedNames(), std::vector<std::string>{"a.json"});
  }
  // Arming again replaces the sync fault and, with a limit of 99, only counts renames. The text is
  // the same "2", so a rename shows that the failed batch was not remembered as saved.
  _faulty.Arm({FileCall::Rename, 99, EIO});
  ASSERT_TRUE(Files::Write("a.json", "2"));
  EXPECT_EQ(_faulty.Calls(FileCall::Rename), 1) << "not taken as unchanged";
}

TEST_F(SaveLayer, FilesWrittenTogetherAreCompletedAtTheNextStart) {
  ASSERT_TRUE(Files::Write("Level.json", "1"));
  ASSERT_TRUE(Files::Write("Coin.json", "10"));
  ASSERT_TRUE(Files::Write("Board.json", "full"));
  const std::vector<std::pair<std::string, std::string>> win = {
      {"Level.json", "2"}, {"Coin.json", "15"}, {"Board.json", "empty"}};
  // Cut short after the journal and the first file (a write fails, as a kill would stop it).
  _faulty.Arm({FileCall::Write, 3, ENOSPC});
  EXPECT_FALSE(Files::WriteTogether(win));
  EXPECT_EQ(Text("Level.json"), "2");
  EXPECT_EQ(Text("Coin.json"), "10");
  _faulty.Disarm();
  // Meanwhile another file of the group moved on; the journal must not take it back.
  _memory.Put("/data/Level.json", "3");
  // Level.json now holds "3", neither its old "1" nor the planned "2", so it is left alone.
  // Coin.json and Board.json still hold their old texts and get the new ones.
  Files::FinishInterruptedSave();
  EXPECT_EQ(Text("Level.json"), "3");
  EXPECT_EQ(Text("Coin.json"), "15");
  EXPECT_EQ(Text("Board.json"), "empty");
  EXPECT_EQ(Text(std::string(Files::kJournalName)), "<missing>");

  // A journal that fails while written leaves every file as it was.
  _faulty.Arm({FileCall::Rename, 1, EIO});
  // The first rename is the one that puts the journal in place, so no file of the group has been
  // touched when it fails.
  EXPECT_FALSE(Files::WriteTogether({{"Coin.json", "99"}, {"Board.json", "x"}}));
  EXPECT_EQ(Text("Coin.json"), "15");
  EXPECT_EQ(Text(std::string(Files::kJournalName)), "<missing>");
}

// The entry's name would lead out of the data folder, which makes the whole journal broken. It is
// renamed rather than deleted, so its text can still be looked at.
TEST_F(SaveLayer, ABrokenJournalIsMovedAsideAndChangesNothing) {
  ASSERT_TRUE(Files::Write("Coin.json", "10"));
  _memory.Put("/data/" + std::string(Files::kJournalName),
              "{\"files\":[{\"name\":\"../x\",\"after\":\"1\"}]}");
  LogCapture log;
  Files::FinishInterruptedSave();
  EXPECT_TRUE(log.Mentions("is broken"));
  EXPECT_EQ(Text("Coin.json"), "10");
  EXPECT_NE(Text(std::string(Files::kJournalName) + ".corrupt"), "<missing>");
}

}  // namespace
}  // namespace eng
