// A file system held in memory: the same calls and failures as the disk,
// nothing touches it. Simulations keep their saves here; tests read and plant
// files through Files() and Put().
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/io/FileSystem.h"

namespace eng {

class MemoryFileSystem final : public FileSystem {
 public:
  Result<std::string> ReadFile(const FilePath& path) override;
  Result<FileHandle> CreateNew(const FilePath& path) override;
  Result<void> Write(FileHandle file, std::string_view text) override;
  Result<void> Sync(FileHandle file) override;
  Result<void> Close(FileHandle file) override;
  Result<void> Rename(const FilePath& from, const FilePath& to) override;
  Result<void> Remove(const FilePath& path) override;
  Result<void> SyncFolder(const FilePath& folder) override;
  Result<void> CreateFolders(const FilePath& folder) override;
  PathInfo Info(const FilePath& path) override;
  Result<std::vector<std::string>> ListFiles(const FilePath& folder) override;

  // Every file by its full path.
  const std::map<std::string, std::string>& Files() const { return _files; }
  // Writes a file directly, making its folders.
  void Put(const FilePath& path, std::string text);
  // Files still open for writing.
  std::size_t OpenCount() const { return _open.size(); }

 private:
  static std::string Key(const FilePath& path);
  bool HasFolder(const FilePath& folder) const;

  std::map<std::string, std::string> _files;
  std::set<std::string> _folders{"/", ""};
  std::map<FileHandle, std::string> _open;  // handle -> its file's key
  FileHandle _nextHandle = 1;
};

}  // namespace eng
