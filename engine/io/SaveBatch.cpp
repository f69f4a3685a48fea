/*
 * Collects the outcome of each data-folder write into every open batch and delays folder syncs
 * until the last open batch finishes. The open batches sit in one shared list: the constructor
 * adds to it, Record walks it and Finish removes from it. The destructor calls Finish, so a batch
 * left by an early return still ends.
 */
#include "engine/io/SaveBatch.h"

#include <algorithm>

#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"

namespace eng {
namespace {

std::vector<SaveBatch*>& Open() {
  static std::vector<SaveBatch*> open;
  return open;
}

}  // namespace

bool SaveOutcome::Ok() const { return Count(FileWrite::Failed) == 0; }

// Counts outcomes, not distinct files: a name saved twice in a batch counts twice.
int SaveOutcome::Count(FileWrite state) const {
  return static_cast<int>(
      std::count_if(files.begin(), files.end(), [state](const FileOutcome& f) { return f.state == state; }));
}

std::vector<std::string> SaveOutcome::FailedNames() const {
  std::vector<std::string> names;
  for (const FileOutcome& f : files)
    if (f.state == FileWrite::Failed) names.push_back(f.name);
  return names;
}

SaveBatch::SaveBatch() { Open().push_back(this); }

SaveBatch::~SaveBatch() { (void)Finish(); }

bool SaveBatch::Active() { return !Open().empty(); }

Event<const SaveOutcome&>& SaveBatch::Finished() {
  static Event<const SaveOutcome&> finished;
  return finished;
}

void SaveBatch::Record(const std::filesystem::path& path, std::string name, FileWrite state,
                       std::string error) {
  for (SaveBatch* batch : Open()) {
    batch->_outcome.files.push_back({name, state, error});
    const std::filesystem::path folder = path.parent_path();
    if ((state == FileWrite::Written || state == FileWrite::Removed) &&
        std::find(batch->_folders.begin(), batch->_folders.end(), folder) == batch->_folders.end())
      batch->_folders.push_back(folder);
  }
}

// A repeated call returns the stored outcome without syncing again. An inner batch returns before
// any sync, so a file it reports as Written can still turn to Failed in the outer one.
SaveOutcome SaveBatch::Finish() {
  if (_finished) return _outcome;
  _finished = true;
  auto& open = Open();
  // The batch leaves the list before Finished() is raised, so a handler that writes files is not
  // recorded here.
  open.erase(std::find(open.begin(), open.end(), this));
  if (!open.empty()) return _outcome;
  for (const std::filesystem::path& folder : _folders) {
    if (Result<void> synced = CurrentFileSystem().SyncFolder(folder); !synced) {
      // The renames may not last a power cut: count those files as failed so
      // the next save point writes them again.
      for (FileOutcome& f : _outcome.files) {
        if (f.state != FileWrite::Written && f.state != FileWrite::Removed) continue;
        // Without this, the next Write would find the text already known and skip the file.
        Files::Forget(f.name);
        f.state = FileWrite::Failed;
        f.error = "cannot sync the folder '" + folder.string() + "': " + synced.Error();
      }
    }
  }
  Finished().Raise(_outcome);
  return _outcome;
}

}  // namespace eng
