// Files in the data folder, by bare name ("progress.json"), and plain text
// files by path for program content. Every call is synchronous and returns
// its failure instead of throwing.
// Writes are atomic: the text goes to "<name>.tmp" beside the target, is
// flushed to disk, then renamed over it, so a crash leaves the old file or
// the new one, never half of either.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

// Longest name Files accepts, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 128;

// True for a name that stays inside its folder: 1..128 bytes of
// [A-Za-z0-9 _.-], no "..", no leading '.', no leading or trailing space.
bool IsSafeFileName(std::string_view name);
// Ok for a safe name; otherwise an Invalid failure saying what is wrong.
Result<void> CheckFileName(std::string_view name);

// The whole file as text; NotFound when it does not exist.
Result<std::string> ReadTextFile(const std::filesystem::path& path);
// Replaces the file through "<path>.tmp"; on failure the old file is untouched.
Result<void> WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);

class Files {
 public:
  // Where `name` lives in the data folder.
  static Result<std::filesystem::path> PathOf(std::string_view name);
  // The file's text; IsNotFound() when there is no such file.
  static Result<std::string> Read(std::string_view name);
  // Atomically replaces the file, creating the data folder if needed.
  static Result<void> Write(std::string_view name, std::string_view text);
  // Whether the file exists; false (and a logged error) for an unsafe name.
  static bool Exists(std::string_view name);
  // Removes the file; a missing file is not an error.
  static Result<void> Delete(std::string_view name);
  // Renames `from` to `to`, replacing any file already called `to`.
  static Result<void> Rename(std::string_view from, std::string_view to);
  // Names of the regular files ending in `suffix`, sorted; empty if no folder.
  static Result<std::vector<std::string>> List(std::string_view suffix);
};

}  // namespace eng
