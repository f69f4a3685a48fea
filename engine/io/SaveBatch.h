// A save batch: a group of data-folder writes (a save point) that reports
// which files were written, which already held their text and which failed,
// and syncs each folder once at its end instead of once per file.
//   eng::SaveBatch batch;
//   ... Files::Write(...) ...
//   const eng::SaveOutcome outcome = batch.Finish();
//   if (!outcome.Ok()) Log::Error("not saved: " + Join(outcome.FailedNames()));
// Batches nest; only the outermost syncs, and Finished() is raised after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

enum class FileWrite : std::uint8_t { Written, Unchanged, Removed, Failed };

struct FileOutcome {
  std::string name;
  FileWrite state = FileWrite::Written;
  std::string error;  // why it failed
};

struct SaveOutcome {
  std::vector<FileOutcome> files;

  bool Ok() const;
  int Count(FileWrite state) const;
  // The names that failed, in the order they were saved.
  std::vector<std::string> FailedNames() const;
};

class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Ends the batch: the outermost one syncs the folders written to. Once only.
  SaveOutcome Finish();
  static bool Active();
  // After every outermost batch, with its outcome (the browser build copies
  // its files to lasting storage here).
  static Event<const SaveOutcome&>& Finished();

  // Files calls these; the file's outcome joins every open batch.
  static void Record(const std::filesystem::path& path, std::string name, FileWrite state,
                     std::string error = {});

 private:
  SaveOutcome _outcome;
  std::vector<std::filesystem::path> _folders;  // to sync at the end
  bool _finished = false;
};

}  // namespace eng
