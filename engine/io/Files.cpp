/*
 * Maps bare names to paths in the data folder and reads, writes, deletes and renames there on
 * whichever file system is current. A shared cache of last known texts lets Write skip a file that
 * already holds its text, and an entry is dropped when its read or write fails or its file is
 * deleted or renamed. Writes and deletes report to SaveBatch, which takes over the folder sync
 * while one is open. WriteTogether puts a journal in front of several such writes, and
 * FinishInterruptedSave has to run before the first read so that a leftover journal is replayed
 * first.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileJournal.h"
#include "engine/io/SaveBatch.h"

namespace eng {
namespace {

std::string Quoted(const std::filesystem::path& path) { return QuotedName(path.native()); }

// The text each data-folder file is known to hold, from the last read or
// write through Files on the current file system.
struct KnownTexts {
  std::uint64_t generation = ~std::uint64_t{0};
  std::unordered_map<std::string, std::string> texts;

  // Empties the map once the generation differs from the one it was filled under, so text known
  // from one file system is never taken as present on another. Reach the map through this call,
  // not through texts directly.
  std::unordered_map<std::string, std::string>& Now() {
    if (generation != FileSystemGeneration()) {
      generation = FileSystemGeneration();
      texts.clear();
    }
    return texts;
  }
};

KnownTexts& Known() {
  static KnownTexts known;
  return known;
}

void Remember(const std::filesystem::path& path, std::string_view text) {
  Known().Now()[path.native()] = std::string(text);
}

void ForgetPath(const std::filesystem::path& path) { Known().Now().erase(path.native()); }

// Compares the remembered text first, so a file that is unknown or differs costs no file system
// call. A remembered 10-byte text still counts as held only while a regular file of 10 bytes is at
// the path.
bool HoldsAlready(const std::filesystem::path& path, std::string_view text) {
  auto& texts = Known().Now();
  const auto it = texts.find(path.native());
  if (it == texts.end() || it->second != text) return false;
  // Cheap proof that nothing else replaced or removed it meanwhile.
  const PathInfo info = CurrentFileSystem().Info(path);
  return info.kind == PathKind::File && info.size == text.size();
}

Result<std::filesystem::path> Folder(bool create) {
  return create ? DataFolder::Ensure() : DataFolder::Path();
}

// The name is checked before the folder is looked up or created, so a bad name creates nothing.
// Write passes true for create; Read, Exists, Delete and Rename pass false because a missing
// folder has nothing for them.
Result<std::filesystem::path> InFolder(std::string_view name, bool create) {
  if (Result<void> safe = CheckFileName(name); !safe) return Fail(safe);
  Result<std::filesystem::path> folder = Folder(create);
  if (!folder) return folder;
  return std::move(folder).Value() / name;
}

}  // namespace

Result<std::filesystem::path> Files::PathOf(std::string_view name) {
  if (Result<void> safe = CheckFileName(name); !safe) return Fail(safe);
  Result<std::filesystem::path> folder = DataFolder::Path();
  if (!folder) return folder;
  return std::move(folder).Value() / name;
}

Result<std::string> Files::Read(std::string_view name) {
  Result<std::filesystem::path> path = InFolder(name, false);
  if (!path) return Fail(path);
  Result<std::string> text = CurrentFileSystem().ReadFile(path.Value());
  if (!text) {
    ForgetPath(path.Value());
    // The kind is passed on with the new message, so callers can still tell a missing file from an
    // unreadable one through IsNotFound().
    return Fail("cannot read " + Quoted(path.Value()) + ": " + text.Error(), text.Kind());
  }
  Remember(path.Value(), text.Value());
  return text;
}

Result<void> Files::Write(std::string_view name, std::string_view text) {
  if (Result<void> safe = CheckFileName(name); !safe) return safe;
  Result<std::filesystem::path> path = InFolder(name, true);
  if (!path) {
    // The path is empty because none could be formed. Record notes a folder only for Written and
    // Removed, so this never reaches the folder sync.
    SaveBatch::Record({}, std::string(name), FileWrite::Failed, path.Error());
    return Fail(path);
  }
  if (HoldsAlready(path.Value(), text)) {
    SaveBatch::Record(path.Value(), std::string(name), FileWrite::Unchanged);
    return {};
  }
  // The last argument asks for a folder sync: true for a lone write, false inside a batch, which
  // syncs at its end.
  Result<void> written = WriteAtomic(CurrentFileSystem(), path.Value(), text, !SaveBatch::Active());
  if (!written) {
    // After a failure it is uncertain which text the file holds. Dropping the entry keeps the next
    // Write from skipping the file.
    ForgetPath(path.Value());
    SaveBatch::Record(path.Value(), std::string(name), FileWrite::Failed, written.Error());
    return written;
  }
  Remember(path.Value(), text);
  SaveBatch::Record(path.Value(), std::string(name), FileWrite::Written);
  return {};
}

Result<void> Files::WriteTogether(const std::vector<std::pair<std::string, std::string>>& files) {
  // All names are checked before anything is written, so one bad name leaves the whole group
  // untouched.
  for (const auto& [name, text] : files)
    if (Result<void> safe = CheckFileName(name); !safe) return safe;
  const auto holds = [](const std::pair<std::string, std::string>& file) {
    const Result<std::filesystem::path> path = Files::PathOf(file.first);
    return path && HoldsAlready(path.Value(), file.second);
  };
  // Counts the files whose text would really change. With three files of which two already hold
  // their text, this is 1 and no journal is needed.
  const auto changed =
      std::count_if(files.begin(), files.end(), [&](const auto& file) { return !holds(file); });
  if (changed <= 1) {  // one file is atomic on its own
    // Keeps the first failure but still tries the remaining files. Files that need no change go
    // through Write too, so that a batch records them as Unchanged.
    Result<void> all;
    for (const auto& [name, text] : files)
      if (Result<void> written = Write(name, text); !written && all) all = written;
    return all;
  }
  Result<std::filesystem::path> folder = Folder(true);
  if (!folder) {
    for (const auto& file : files) SaveBatch::Record({}, file.first, FileWrite::Failed, folder.Error());
    return Fail(folder);
  }
  std::vector<std::pair<std::string, std::string>> changing;
  for (const auto& file : files)
    if (!holds(file)) changing.push_back(file);
  // The journal has to be complete before the first target is replaced, since a crash between two
  // writes is repaired from it. If it cannot be written, no target has been touched and the group
  // stops here.
  if (Result<void> journal = WriteJournal(CurrentFileSystem(), folder.Value(), changing); !journal) {
    for (const auto& file : files)
      SaveBatch::Record(folder.Value() / file.first, file.first,
                        holds(file) ? FileWrite::Unchanged : FileWrite::Failed,
                        holds(file) ? std::string() : journal.Error());
    return journal;
  }
  Result<void> all;
  for (const auto& [name, text] : files)
    if (Result<void> written = Write(name, text); !written && all) all = written;
  // A journal left behind is replayed at the next start; it only moves files
  // that still hold their old text forward, so it is safe to leave.
  if (all) (void)CurrentFileSystem().Remove(folder.Value() / kJournalName);
  return all;
}

// Anything at the path counts, a folder or a link included, not just a regular file.
bool Files::Exists(std::string_view name) {
  Result<std::filesystem::path> path = InFolder(name, false);
  if (!path) {
    Log::Error(path.Error());
    return false;
  }
  return CurrentFileSystem().Info(path.Value()).kind != PathKind::Missing;
}

// Forgets the text before removing, so the entry is gone even if the removal fails. A file that
// was already missing is recorded as Removed, like one deleted here.
Result<void> Files::Delete(std::string_view name) {
  Result<std::filesystem::path> path = InFolder(name, false);
  if (!path) return Fail(path);
  ForgetPath(path.Value());
  Result<void> removed = CurrentFileSystem().Remove(path.Value());
  if (!removed && !removed.IsNotFound()) {
    const std::string error = "cannot delete " + Quoted(path.Value()) + ": " + removed.Error();
    SaveBatch::Record(path.Value(), std::string(name), FileWrite::Failed, error);
    return Fail(error);
  }
  SaveBatch::Record(path.Value(), std::string(name), FileWrite::Removed);
  return {};
}

// Both names are forgotten up front, because the source loses its text and the target takes on
// another. A rename is not recorded in a batch, so it asks for its own folder sync even while one
// is open.
Result<void> Files::Rename(std::string_view from, std::string_view to) {
  Result<std::filesystem::path> source = InFolder(from, false);
  if (!source) return Fail(source);
  Result<std::filesystem::path> target = PathOf(to);
  if (!target) return Fail(target);
  ForgetPath(source.Value());
  ForgetPath(target.Value());
  if (Result<void> moved = CurrentFileSystem().Rename(source.Value(), target.Value()); !moved)
    return Fail(
        "cannot rename " + Quoted(source.Value()) + " to " + Quoted(target.Value()) + ": " + moved.Error(),
        moved.Kind());
  (void)CurrentFileSystem().SyncFolder(target.Value().parent_path());
  return {};
}

Result<std::vector<std::string>> Files::List(std::string_view suffix) {
  Result<std::filesystem::path> folder = Folder(false);
  if (!folder) return Fail(folder);
  Result<std::vector<std::string>> all = CurrentFileSystem().ListFiles(folder.Value());
  // No folder yet means no saves yet, which is an empty list and not a failure.
  if (all.IsNotFound()) return std::vector<std::string>{};
  if (!all) return Fail("cannot list the data folder " + Quoted(folder.Value()) + ": " + all.Error());
  std::vector<std::string> names;
  // Only names the other calls accept, so every listed name can be read.
  for (std::string& name : all.Value())
    if (name.ends_with(suffix) && IsSafeFileName(name)) names.push_back(std::move(name));
  std::sort(names.begin(), names.end());
  return names;
}

void Files::FinishInterruptedSave() {
  // Without a data folder path there is nothing to replay, so this does nothing. The eng:: prefix
  // is needed because the bare name would find this member instead of the journal's function.
  if (Result<std::filesystem::path> folder = DataFolder::Path())
    eng::FinishInterruptedSave(CurrentFileSystem(), folder.Value());
}

void Files::Forget(std::string_view name) {
  if (Result<std::filesystem::path> path = PathOf(name)) ForgetPath(path.Value());
}

}  // namespace eng
