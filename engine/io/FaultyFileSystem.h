// A file system that fails on purpose, over another one: the Nth call of a
// kind (open, write, fsync, close, rename) fails with a chosen errno. A
// failing write first writes half its text, as a disk that fills up does.
// Reads count as opens; folder syncs count as fsyncs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/FileSystem.h"

namespace eng {

enum class FileCall : std::uint8_t { Open, Write, Sync, Close, Rename };
inline constexpr int kFileCallKinds = 5;
const char* FileCallName(FileCall call);

struct FileFault {
  FileFault(FileCall c, int n, int e, std::string onlyFile = {})
      : call(c), nth(n), error(e), file(std::move(onlyFile)) {}

  FileCall call;
  int nth;    // counted from 1 among calls of that kind since Arm
  int error;  // an errno value (ENOSPC, EIO)
  // When set, only opens and renames of the file of this name count (and fail).
  std::string file;
};

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& inner) : _inner(inner) {}
  // Over a file system of its own (for code that makes its file systems itself).
  explicit FaultyFileSystem(std::unique_ptr<FileSystem> inner) : _owned(std::move(inner)), _inner(*_owned) {}

  // Starts counting calls again; the fault fires once, at its call.
  void Arm(FileFault fault);
  // From now on every call of the kind (on that file, if named) fails: a full disk, a bad sector.
  void FailAlways(FileCall call, int error, std::string file = {});
  void Disarm();
  // How many calls failed on purpose since the last Arm.
  int Fired() const { return _fired; }
  // Calls of a kind since the last Arm.
  int Calls(FileCall call) const { return _calls[static_cast<int>(call)]; }

  Result<std::string> ReadFile(const FilePath& path) override;
  Result<FileHandle> CreateNew(const FilePath& path) override;
  Result<void> Write(FileHandle file, std::string_view text) override;
  Result<void> Sync(FileHandle file) override;
  Result<void> Close(FileHandle file) override;
  Result<void> Rename(const FilePath& from, const FilePath& to) override;
  Result<void> Remove(const FilePath& path) override { return _inner.Remove(path); }
  Result<void> SyncFolder(const FilePath& folder) override;
  Result<void> CreateFolders(const FilePath& folder) override { return _inner.CreateFolders(folder); }
  PathInfo Info(const FilePath& path) override { return _inner.Info(path); }
  Result<std::vector<std::string>> ListFiles(const FilePath& folder) override {
    return _inner.ListFiles(folder);
  }

 private:
  // The errno this call (on `path`, when it names one) fails with, if it is the one.
  std::optional<int> Strike(FileCall call, const FilePath* path = nullptr);

  std::unique_ptr<FileSystem> _owned;
  FileSystem& _inner;
  std::optional<FileFault> _fault;
  std::optional<FileFault> _always;
  std::array<int, kFileCallKinds> _calls{};
  int _onFile = 0;  // calls that the fault's file filter let through
  int _fired = 0;
};

}  // namespace eng
