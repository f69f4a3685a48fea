/*
 * Wraps a file system and asks Strike before each counted operation whether to fail it or pass it
 * on. Arm sets a one-time fault and FailAlways a lasting one; both can be active together.
 * Removing, listing, inspecting and creating folders pass through uncounted.
 */
#include "engine/io/FaultyFileSystem.h"

namespace eng {

const char* FileCallName(FileCall call) {
  switch (call) {
    case FileCall::Open:
      return "open";
    case FileCall::Write:
      return "write";
    case FileCall::Sync:
      return "fsync";
    case FileCall::Close:
      return "close";
    case FileCall::Rename:
      return "rename";
  }
  return "?";
}

void FaultyFileSystem::Arm(FileFault fault) {
  // Leaves a FailAlways fault in force; only Disarm or another FailAlways changes that one.
  _fault = fault;
  _calls = {};
  _onFile = 0;
  _fired = 0;
}

void FaultyFileSystem::FailAlways(FileCall call, int error, std::string file) {
  // The 0 is unused, as Strike does not look at nth for a lasting fault.
  _always = FileFault{call, 0, error, std::move(file)};
  _fired = 0;
}

void FaultyFileSystem::Disarm() {
  _fault.reset();
  _always.reset();
}

std::optional<int> FaultyFileSystem::Strike(FileCall call, const FilePath* path) {
  const int count = ++_calls[static_cast<int>(call)];
  const auto applies = [&](const FileFault& f) {
    // Write, sync and close calls bring no path, so a fault of those kinds that names a file never
    // applies.
    return f.call == call && (f.file.empty() || (path && path->filename() == f.file));
  };
  if (_always && applies(*_always)) {
    ++_fired;
    return _always->error;
  }
  // With a file named, only matching calls advance _onFile: for the 2nd open of "a", the sequence
  // b, a, c, a fails at the fourth call. The count then moves past nth, so the fault does not
  // repeat.
  if (_fault && applies(*_fault) && _fault->nth == (_fault->file.empty() ? count : ++_onFile)) {
    ++_fired;
    return _fault->error;
  }
  return std::nullopt;
}

Result<std::string> FaultyFileSystem::ReadFile(const FilePath& path) {
  if (auto err = Strike(FileCall::Open, &path)) return ErrnoFailure(*err);
  return _inner.ReadFile(path);
}

Result<FileHandle> FaultyFileSystem::CreateNew(const FilePath& path) {
  if (auto err = Strike(FileCall::Open, &path)) return ErrnoFailure(*err);
  return _inner.CreateNew(path);
}

Result<void> FaultyFileSystem::Write(FileHandle file, std::string_view text) {
  if (auto err = Strike(FileCall::Write)) {
    (void)_inner.Write(file, text.substr(0, text.size() / 2));
    return ErrnoFailure(*err);
  }
  return _inner.Write(file, text);
}

Result<void> FaultyFileSystem::Sync(FileHandle file) {
  if (auto err = Strike(FileCall::Sync)) return ErrnoFailure(*err);
  return _inner.Sync(file);
}

// As on Linux, a failed close still closes.
Result<void> FaultyFileSystem::Close(FileHandle file) {
  if (auto err = Strike(FileCall::Close)) {
    (void)_inner.Close(file);
    return ErrnoFailure(*err);
  }
  return _inner.Close(file);
}

Result<void> FaultyFileSystem::Rename(const FilePath& from, const FilePath& to) {
  // The filter sees the source name. For WriteAtomic that is the temporary, such as "a.json.tmp".
  if (auto err = Strike(FileCall::Rename, &from)) return ErrnoFailure(*err);
  return _inner.Rename(from, to);
}

Result<void> FaultyFileSystem::SyncFolder(const FilePath& folder) {
  // Shares the count with file syncs: in one WriteAtomic with folder sync, the file is Sync call 1
  // and the folder call 2.
  if (auto err = Strike(FileCall::Sync)) return ErrnoFailure(*err);
  return _inner.SyncFolder(folder);
}

}  // namespace eng
