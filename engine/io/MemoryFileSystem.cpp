/*
 * Keeps files as map entries from normalized path to text, with folders as a separate set of
 * paths, and answers with errno values as a disk would. Each call turns its path into a key first,
 * so lookups agree however the path was spelled. CreateNew hands out a handle tied to a key, Write
 * appends through it, and Close ends it. The sync calls only check their argument, since nothing
 * here outlives the object.
 */
#include "engine/io/MemoryFileSystem.h"

#include <cerrno>

namespace eng {

// One spelling per place: "a/./b/" and "a/b" are the same folder.
std::string MemoryFileSystem::Key(const FilePath& path) {
  // Normalizing "a/./b/" gives "a/b/", whose file name is empty, so the parent step trims it to
  // "a/b". The root "/" has no relative part and stays as it is.
  FilePath normal = path.lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal.string();
}

// An empty path stands for the current folder and always exists, so a bare "a.txt", whose parent
// path is empty, can be created without making a folder first.
bool MemoryFileSystem::HasFolder(const FilePath& folder) const {
  return _folders.contains(Key(folder.empty() ? FilePath(".") : folder)) || folder.empty();
}

Result<std::string> MemoryFileSystem::ReadFile(const FilePath& path) {
  const std::string key = Key(path);
  if (auto it = _files.find(key); it != _files.end()) return it->second;
  return ErrnoFailure(_folders.contains(key) ? EISDIR : ENOENT);
}

Result<FileHandle> MemoryFileSystem::CreateNew(const FilePath& path) {
  const std::string key = Key(path);
  if (_files.contains(key) || _folders.contains(key)) return ErrnoFailure(EEXIST);
  if (!HasFolder(path.parent_path())) return ErrnoFailure(ENOENT);
  // Indexing alone inserts the empty file, so it is visible before the first Write.
  _files[key];
  const FileHandle handle = _nextHandle++;
  _open[handle] = key;
  return handle;
}

// Fails only for a handle that is not open. Once the name is gone the text is dropped and the call
// still succeeds.
Result<void> MemoryFileSystem::Write(FileHandle file, std::string_view text) {
  const auto it = _open.find(file);
  if (it == _open.end()) return ErrnoFailure(EBADF);
  // A file renamed or removed while open keeps its handle but not its name.
  if (auto target = _files.find(it->second); target != _files.end()) target->second.append(text);
  return {};
}

Result<void> MemoryFileSystem::Sync(FileHandle file) {
  if (!_open.contains(file)) return ErrnoFailure(EBADF);
  return {};
}

Result<void> MemoryFileSystem::Close(FileHandle file) {
  if (_open.erase(file) == 0) return ErrnoFailure(EBADF);
  return {};
}

Result<void> MemoryFileSystem::Rename(const FilePath& from, const FilePath& to) {
  const std::string source = Key(from), target = Key(to);
  const auto it = _files.find(source);
  if (it == _files.end()) return ErrnoFailure(_folders.contains(source) ? EISDIR : ENOENT);
  if (_folders.contains(target)) return ErrnoFailure(EISDIR);
  if (!HasFolder(to.parent_path())) return ErrnoFailure(ENOENT);
  if (source == target) return {};
  // The text is moved out first because erase invalidates the iterator. Assigning it to the target
  // then replaces any file there. Open handles keep the old key and do not follow the file.
  std::string text = std::move(it->second);
  _files.erase(it);
  _files[target] = std::move(text);
  return {};
}

Result<void> MemoryFileSystem::Remove(const FilePath& path) {
  const std::string key = Key(path);
  if (_folders.contains(key)) return ErrnoFailure(EISDIR);
  // ENOENT becomes NotFound, which Files::Delete accepts as already deleted.
  if (_files.erase(key) == 0) return ErrnoFailure(ENOENT);
  return {};
}

Result<void> MemoryFileSystem::SyncFolder(const FilePath& folder) {
  if (!HasFolder(folder)) return ErrnoFailure(ENOENT);
  return {};
}

// Adds each level in turn: "a/b" inserts "a", then "a/b". A file in the way stops it with ENOTDIR,
// and the levels added before that stay.
Result<void> MemoryFileSystem::CreateFolders(const FilePath& folder) {
  FilePath at;
  for (const FilePath& part : folder.lexically_normal()) {
    at /= part;
    const std::string key = Key(at);
    if (_files.contains(key)) return ErrnoFailure(ENOTDIR);
    _folders.insert(key);
  }
  return {};
}

PathInfo MemoryFileSystem::Info(const FilePath& path) {
  const std::string key = Key(path);
  if (auto it = _files.find(key); it != _files.end()) return {PathKind::File, it->second.size()};
  if (_folders.contains(key)) return {PathKind::Folder, 0};
  return {};
}

// Lists direct children only: for "saves", "saves/a.json" matches but "saves/old/b.json" does not,
// as its parent is "saves/old".
Result<std::vector<std::string>> MemoryFileSystem::ListFiles(const FilePath& folder) {
  if (!HasFolder(folder)) return ErrnoFailure(ENOENT);
  const std::string key = Key(folder);
  std::vector<std::string> names;
  for (const auto& [path, text] : _files)
    if (Key(FilePath(path).parent_path()) == key) names.push_back(FilePath(path).filename().string());
  return names;
}

void MemoryFileSystem::Put(const FilePath& path, std::string text) {
  (void)CreateFolders(path.parent_path());
  _files[Key(path)] = std::move(text);
}

}  // namespace eng
