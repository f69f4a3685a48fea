/*
 * Tests the named-file calls against real files in a temporary data folder. A name is checked
 * before anything touches the disk, and a write goes to a ".tmp" neighbour that then replaces the
 * target, so a failure leaves the old text in place. Results are compared with their full
 * messages, and plain streams and std::filesystem set up or inspect what the calls themselves
 * would refuse or hide. The fixture makes a new folder for each test, so no test sees another's
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Reads without going through Files, so a fault shared by its write and read cannot hide. Binary
// mode keeps the bytes as they are, and a file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class FilesTest : public ::testing::Test {
 protected:
  test::TempFolder _folder;
};

TEST_F(FilesTest, UnsafeNamesAreRefusedByEveryCall) {
  const std::string separators = "file names may not contain path separators or '..'";
  struct Case {
    std::string name;
    std::string message;
  };
  // The order of the checks shows in the messages: ".." also starts with a dot but is reported for
  // the separator rule, while "." falls through to the dot rule. Control bytes are escaped in the
  // message, so a newline appears as \x0a. The name with a zero byte needs its length of 3 given,
  // or it would end after "a".
  const Case cases[] = {
      {"", "unsafe file name '': file names may not be empty"},
      {"a/b.json", "unsafe file name 'a/b.json': " + separators},
      {"/etc/passwd", "unsafe file name '/etc/passwd': " + separators},
      {"a\\b.json", "unsafe file name 'a\\b.json': " + separators},
      {"..", "unsafe file name '..': " + separators},
      {"x..json", "unsafe file name 'x..json': " + separators},
      {".hidden", "unsafe file name '.hidden': file names may not start with '.'"},
      {".", "unsafe file name '.': file names may not start with '.'"},
      {std::string("a\0b", 3), "unsafe file name 'a\\x00b': file names may not contain control characters"},
      {"line\nbreak", "unsafe file name 'line\\x0abreak': file names may not contain control characters"},
      {" lead", "unsafe file name ' lead': file names may not start or end with a space"},
      {"trail ", "unsafe file name 'trail ': file names may not start or end with a space"},
      {"a*b", "unsafe file name 'a*b': file names may only use letters, digits, spaces, '_', '-' and '.'"},
      {"caf\xc3\xa9",
       "unsafe file name 'caf\xc3\xa9': file names may only use letters, digits, spaces, '_', '-' and '.'"},
      {std::string(129, 'a'),
       "unsafe file name '" + std::string(129, 'a') + "': file names may be at most 128 bytes long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_FALSE(IsSafeFileName(c.name));
    const Result<void> write = Files::Write(c.name, "x");
    ASSERT_FALSE(write);
    EXPECT_EQ(write.Error(), c.message);
    EXPECT_EQ(write.Kind(), ErrorKind::Invalid);
    EXPECT_EQ(Files::Read(c.name).Error(), c.message);
    EXPECT_EQ(Files::Delete(c.name).Error(), c.message);
    EXPECT_EQ(Files::PathOf(c.name).Error(), c.message);
    // Rename has two names, and a bad one on either side must be refused with the same message.
    EXPECT_EQ(Files::Rename("ok.json", c.name).Error(), c.message);
    EXPECT_EQ(Files::Rename(c.name, "ok.json").Error(), c.message);
    // Exists returns a plain bool with no room for an error, so the reason goes to the log.
    LogCapture log;
    EXPECT_FALSE(Files::Exists(c.name));
    EXPECT_TRUE(log.Contains(c.message));
  }
  // Nothing escaped into the folder or beside it.
  EXPECT_TRUE(fs::is_empty(_folder.Path()));
}

TEST_F(FilesTest, SafeNamesAreAccepted) {
  // These sit just inside the rules: 128 bytes is the longest name allowed, and a dot at the end
  // is accepted although one at the start is not.
  for (const std::string& name :
       std::vector<std::string>{"progress.json", "Level 3 save.json", "a", "x-y_z.9", "save.json.corrupt",
                                "end.", std::string(128, 'b')}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsSafeFileName(name));
    // Each file holds its own name, so a mix-up between two files would show on reading.
    ASSERT_TRUE(Files::Write(name, name));
    EXPECT_EQ(Files::Read(name).Value(), name);
    EXPECT_EQ(Files::PathOf(name).Value(), _folder / name);
  }
}

TEST_F(FilesTest, WriteAndReadRoundTripUnicodeAndReplaceOlderText) {
  const std::string text = "{\"Name\":\"Châteaŭ 城堡 🏰\",\"Nul\":\"a\0b\"}\r\n";
  // The first text is much longer than the second, so writing over it in place without cutting it
  // would leave x's at the end.
  ASSERT_TRUE(Files::Write("progress.json", std::string(500, 'x')));
  ASSERT_TRUE(Files::Write("progress.json", text));
  const Result<std::string> read = Files::Read("progress.json");
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(read.Value(), text) << "a shorter write must not keep the old tail";
  EXPECT_FALSE(fs::exists(_folder / "progress.json.tmp"));
}

TEST_F(FilesTest, WriteCreatesTheDataFolderAndClearsAStaleTemporary) {
  // Neither of the two folders exists yet, so the write has to make both.
  DataFolder::SetOverride(_folder / "deeper/saves");
  ASSERT_TRUE(Files::Write("a.json", "1"));
  EXPECT_EQ(Slurp(_folder / "deeper/saves/a.json"), "1");

  // A crash after writing the temporary but before the rename.
  std::ofstream(_folder / "deeper/saves/a.json.tmp") << "half a sa";
  // The leftover must neither block the new write nor end up in its text.
  ASSERT_TRUE(Files::Write("a.json", "2"));
  EXPECT_EQ(Slurp(_folder / "deeper/saves/a.json"), "2");
  EXPECT_FALSE(fs::exists(_folder / "deeper/saves/a.json.tmp"));
}

// Breaks a write at two points, once when the temporary is created and once when it replaces the
// target. The message names the step that failed, and only a temporary made by the write itself is
// cleaned up.
TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  ASSERT_TRUE(Files::Write("save.json", "old"));
  const fs::path target = _folder / "save.json";

  // Something that is not a file sits where the temporary goes.
  fs::create_directory(_folder / "save.json.tmp");
  const Result<void> blocked = Files::Write("save.json", "new");
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.Error(), "cannot write '" + target.string() + "': cannot create '" + target.string() +
                                 ".tmp': Is a directory");
  EXPECT_EQ(Slurp(target), "old");
  EXPECT_TRUE(fs::is_directory(_folder / "save.json.tmp")) << "not ours to remove";
  fs::remove(_folder / "save.json.tmp");

  // The target is a folder with something in it, so the rename fails.
  fs::create_directories(_folder / "slot.json/keep");
  const Result<void> renameFailed = Files::Write("slot.json", "new");
  ASSERT_FALSE(renameFailed);
  EXPECT_EQ(renameFailed.Error(), "cannot write '" + (_folder / "slot.json").string() +
                                      "': cannot replace it with '" + (_folder / "slot.json.tmp").string() +
                                      "': Is a directory");
  // Here the temporary was the write's own, so it must be gone, while the folder in the way keeps
  // its contents.
  EXPECT_FALSE(fs::exists(_folder / "slot.json.tmp"));
  EXPECT_TRUE(fs::exists(_folder / "slot.json/keep"));
  EXPECT_EQ(Slurp(target), "old");
}

TEST_F(FilesTest, MissingFilesAreToldApartFromOtherFailures) {
  const Result<std::string> missing = Files::Read("nothing.json");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.IsNotFound());
  EXPECT_EQ(missing.Error(),
            "cannot read '" + (_folder / "nothing.json").string() + "': No such file or directory");
  EXPECT_FALSE(Files::Exists("nothing.json"));
  EXPECT_TRUE(Files::Delete("nothing.json")) << "deleting what is not there is fine";

  // A folder under the name counts as existing, yet it can be neither read nor deleted as a file.
  // The error is not "not found", so a caller does not mistake it for a first start.
  fs::create_directory(_folder / "folder.json");
  EXPECT_TRUE(Files::Exists("folder.json"));
  const Result<std::string> folder = Files::Read("folder.json");
  ASSERT_FALSE(folder);
  EXPECT_FALSE(folder.IsNotFound());
  EXPECT_EQ(folder.Error(), "cannot read '" + (_folder / "folder.json").string() + "': Is a directory");
  EXPECT_FALSE(Files::Delete("folder.json"));

  // ReadTextFile takes a whole path, and a missing parent folder counts as not found too.
  EXPECT_TRUE(ReadTextFile(_folder / "no/such/file").IsNotFound());
}

// The target of a rename may already exist and is replaced, so only the latest broken save is
// kept. A second rename finds no source and must leave that copy as it is.
TEST_F(FilesTest, RenameMovesABrokenSaveAsideOverAnOlderOne) {
  ASSERT_TRUE(Files::Write("save.json", "{broken"));
  ASSERT_TRUE(Files::Write("save.json.corrupt", "older breakage"));
  ASSERT_TRUE(Files::Rename("save.json", "save.json.corrupt"));
  EXPECT_FALSE(Files::Exists("save.json"));
  EXPECT_EQ(Files::Read("save.json.corrupt").Value(), "{broken");

  const Result<void> gone = Files::Rename("save.json", "save.json.corrupt");
  ASSERT_FALSE(gone);
  EXPECT_TRUE(gone.IsNotFound());
  EXPECT_EQ(Files::Read("save.json.corrupt").Value(), "{broken");
}

TEST_F(FilesTest, ListsSortedRegularFilesWithTheSuffix) {
  for (const char* name : {"b.json", "a.json", "c.txt", "a.json.corrupt", "a.json.tmp"})
    ASSERT_TRUE(Files::Write(name, "{}"));
  fs::create_directory(_folder / "dir.json");
  // Written with a stream because Files::Write refuses a name that starts with a dot.
  std::ofstream(_folder / ".hidden.json") << "{}";
  EXPECT_EQ(Files::List(".json").Value(), (std::vector<std::string>{"a.json", "b.json"}));
  // An empty suffix matches the five files written above; the folder and the hidden file stay out.
  EXPECT_EQ(Files::List("").Value().size(), 5u);

  DataFolder::SetOverride(_folder / "not-made-yet");
  const Result<std::vector<std::string>> none = Files::List(".json");
  ASSERT_TRUE(none) << none.Error();
  EXPECT_TRUE(none.Value().empty());
}

}  // namespace
}  // namespace eng
