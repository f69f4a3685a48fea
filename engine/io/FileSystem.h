// The file layer every save goes through. The game's data-folder calls
// (Files) run on the current file system: the real disk by default, an
// in-memory one for fast simulations, or a fault-injecting one in tests.
// Program files (content, scenarios, replays) are always read from disk.
//
// Every call reports its failure; a failure's message is the bare reason
// ("No space left on device"), and callers add the path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

using FilePath = std::filesystem::path;
using FileHandle = int;

enum class PathKind : std::uint8_t { Missing, File, Folder, Other };

struct PathInfo {
  PathKind kind = PathKind::Missing;
  std::uint64_t size = 0;
};

// The reason text of an errno value, as every file system words it.
std::string ErrnoReason(int err);
// A failure from an errno value: NotFound for ENOENT, Failed otherwise.
Failure ErrnoFailure(int err);

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file; NotFound when missing.
  virtual Result<std::string> ReadFile(const FilePath& path) = 0;
  // Creates a new, empty file for writing; fails if anything is there already.
  virtual Result<FileHandle> CreateNew(const FilePath& path) = 0;
  // Appends all of `text` to the open file.
  virtual Result<void> Write(FileHandle file, std::string_view text) = 0;
  // Makes the open file's contents survive a power cut.
  virtual Result<void> Sync(FileHandle file) = 0;
  // Closes the file; the handle is gone even when this fails.
  virtual Result<void> Close(FileHandle file) = 0;
  // Moves a file over another atomically (the target is replaced).
  virtual Result<void> Rename(const FilePath& from, const FilePath& to) = 0;
  // Deletes a file; NotFound when missing.
  virtual Result<void> Remove(const FilePath& path) = 0;
  // Makes the renames and removals in a folder survive a power cut.
  virtual Result<void> SyncFolder(const FilePath& folder) = 0;
  // Creates the folder and its parents; fine when it exists.
  virtual Result<void> CreateFolders(const FilePath& folder) = 0;
  // What is at `path` (never follows a final link).
  virtual PathInfo Info(const FilePath& path) = 0;
  // Names of the regular files in `folder`, unsorted; NotFound without the folder.
  virtual Result<std::vector<std::string>> ListFiles(const FilePath& folder) = 0;
};

// The real disk.
FileSystem& Disk();
// The file system behind the data folder: the disk unless one is set.
FileSystem& CurrentFileSystem();
// Puts `fs` (or the disk, for null) behind the data folder. The caller keeps
// `fs` alive while it is set.
void SetFileSystem(FileSystem* fs);
// Grows with every SetFileSystem, so what is known of files can be dropped.
std::uint64_t FileSystemGeneration();

// Sets a file system for a scope, restoring the one before.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& fs);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* _before;
};

}  // namespace eng
