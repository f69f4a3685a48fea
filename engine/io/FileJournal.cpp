/*
 * Lets a save that spans several files be completed after a crash. WriteJournal records each
 * file's present and intended text in one atomic write, which has to happen before the files
 * themselves change. FinishInterruptedSave later compares the files with both texts, writes those
 * still at the old one, and removes the journal once the results are synced.
 */
#include "engine/io/FileJournal.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace eng {
namespace {

FilePath JournalPath(const FilePath& folder) { return folder / Files::kJournalName; }

// A file's text, or none when it is missing; a read that fails otherwise fails.
Result<std::optional<std::string>> Current(FileSystem& fs, const FilePath& path) {
  // Only a missing file becomes an empty optional. Other read errors stay errors, so an unreadable
  // file is not recorded as absent.
  Result<std::string> text = fs.ReadFile(path);
  if (text.IsNotFound()) return std::optional<std::string>();
  if (!text) return Fail(text);
  return std::optional<std::string>(std::move(text).Value());
}

}  // namespace

Result<void> WriteJournal(FileSystem& fs, const FilePath& folder,
                          const std::vector<std::pair<std::string, std::string>>& files) {
  Json entries = Json::array();
  for (const auto& [name, text] : files) {
    Result<std::optional<std::string>> before = Current(fs, folder / name);
    if (!before) return Fail("cannot read " + QuotedName((folder / name).native()) + ": " + before.Error());
    // A null "before" means the file did not exist, which is distinct from an existing empty file.
    Json entry = {{"name", name}, {"before", nullptr}, {"after", text}};
    if (before.Value()) entry["before"] = *before.Value();
    entries.push_back(std::move(entry));
  }
  return WriteAtomic(fs, JournalPath(folder), DumpCompact(Json{{"files", entries}}), true);
}

int FinishInterruptedSave(FileSystem& fs, const FilePath& folder) {
  const FilePath journal = JournalPath(folder);
  Result<std::string> text = fs.ReadFile(journal);
  if (text.IsNotFound()) return 0;
  const std::string shown = QuotedName(journal.native());
  if (!text) {
    Log::Error("cannot read " + shown + " to finish an interrupted save: " + text.Error());
    return 0;
  }
  Result<Json> json = ParseJson(text.Value(), journal.string());
  // Points into json, which must therefore outlive the loop below.
  const Json* entries =
      json && json.Value().is_object() && json.Value().contains("files") ? &json.Value()["files"] : nullptr;
  // Names are checked again because they are joined to the folder: a damaged journal must not lead
  // to a write elsewhere.
  const auto valid = [](const Json& e) {
    return e.is_object() && e.contains("name") && e["name"].is_string() &&
           IsSafeFileName(e["name"].get<std::string>()) && e.contains("after") && e["after"].is_string() &&
           e.contains("before") && (e["before"].is_null() || e["before"].is_string());
  };
  // Entries are checked together before the first write, so a journal with one bad entry changes
  // no file.
  if (!entries || !entries->is_array() || !std::all_of(entries->begin(), entries->end(), valid)) {
    Log::Error(shown + " is broken; an interrupted save could not be finished; moved it aside");
    (void)fs.Rename(journal, FilePath(journal) += ".corrupt");
    return 0;
  }
  int moved = 0;
  bool complete = true;
  for (const Json& e : *entries) {
    const FilePath path = folder / e["name"].get<std::string>();
    const std::string after = e["after"].get<std::string>();
    Result<std::optional<std::string>> now = Current(fs, path);
    if (!now) {
      complete = false;
      continue;
    }
    // With before "1" and after "2": a file holding "2" is done, "1" gets rewritten, and "3" is
    // kept as newer. A missing file is created only if "before" is null.
    if (now.Value() == after) continue;
    const std::optional<std::string> before =
        e["before"].is_null() ? std::nullopt : std::optional<std::string>(e["before"].get<std::string>());
    if (now.Value() != before) continue;  // written since: newer than the journal
    // Skips the folder sync for each file; one sync after the loop covers the renames.
    if (Result<void> written = WriteAtomic(fs, path, after, false); !written) {
      Log::Error("could not finish an interrupted save: " + written.Error());
      complete = false;
      continue;
    }
    ++moved;
  }
  if (!complete) return moved;  // tried again at the next start
  // The renames must be on disk before the journal goes, or a power cut could lose both. If this
  // fails the journal stays, and a repeat is harmless because finished files already match
  // "after".
  if (Result<void> synced = fs.SyncFolder(folder); !synced) return moved;
  (void)fs.Remove(journal);
  (void)fs.SyncFolder(folder);
  if (moved > 0) Log::Info("Finished an interrupted save: " + std::to_string(moved) + " file(s)");
  return moved;
}

}  // namespace eng
