// Files in the data folder, by bare name ("progress.json"), on the current
// file system (FileSystem.h), and plain text files on disk by path for
// program files. Every call is synchronous and returns its failure instead
// of throwing.
// Writes are atomic: the text goes to "<name>.tmp" beside the target, is
// flushed to disk, then renamed over it, so a crash leaves the old file or
// the new one, never half of either. A data-folder file that already holds
// the text (as last read or written here) is not written again. Inside a
// SaveBatch every outcome is recorded and the folder is synced once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/FileSystem.h"

namespace eng {

// Longest name Files accepts, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 128;

// True for a name that stays inside its folder: 1..128 bytes of
// [A-Za-z0-9 _.-], no "..", no leading '.', no leading or trailing space.
bool IsSafeFileName(std::string_view name);
// Ok for a safe name; otherwise an Invalid failure saying what is wrong.
Result<void> CheckFileName(std::string_view name);
// A name or path as messages show it: quoted, control bytes escaped, so a log
// line stays one readable line.
std::string QuotedName(std::string_view name);

// The whole file as text; NotFound when it does not exist.
Result<std::string> ReadTextFile(const std::filesystem::path& path);
// Replaces the file through "<path>.tmp"; on failure the old file is untouched.
Result<void> WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);
// The same on any file system; the folder sync is left to the caller when
// `syncFolder` is false (a batch syncs once at its end).
Result<void> WriteAtomic(FileSystem& fs, const std::filesystem::path& path, std::string_view text,
                         bool syncFolder);

class Files {
 public:
  // Where `name` lives in the data folder.
  static Result<std::filesystem::path> PathOf(std::string_view name);
  // The file's text; IsNotFound() when there is no such file.
  static Result<std::string> Read(std::string_view name);
  // Atomically replaces the file, creating the data folder if needed; does
  // nothing when the file already holds `text`.
  static Result<void> Write(std::string_view name, std::string_view text);
  // Writes every (name, text) so that a crash part-way leaves all of them new
  // or, at the next start, makes them so: a journal of the new texts is
  // written first and FinishInterruptedSave replays it.
  static Result<void> WriteTogether(const std::vector<std::pair<std::string, std::string>>& files);
  // Whether the file exists; false (and a logged error) for an unsafe name.
  static bool Exists(std::string_view name);
  // Removes the file; a missing file is not an error.
  static Result<void> Delete(std::string_view name);
  // Renames `from` to `to`, replacing any file already called `to`.
  static Result<void> Rename(std::string_view from, std::string_view to);
  // Names of the regular files ending in `suffix`, sorted; empty if no folder.
  static Result<std::vector<std::string>> List(std::string_view suffix);
  // At start, before any save is read: completes a WriteTogether that a crash
  // or a failed write cut short, moving forward each of its files that still
  // holds its old text (a file changed since is left alone).
  static void FinishInterruptedSave();
  // Drops what is known of the file's text, so the next Write writes it.
  static void Forget(std::string_view name);
  // The journal's name in the data folder.
  static constexpr std::string_view kJournalName = "pending-saves.journal";
};

}  // namespace eng
