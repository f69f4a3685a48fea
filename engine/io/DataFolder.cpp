/*
 * Picks the data folder by trying an override and then the environment. Path only computes the
 * answer afresh on each call, so a later SetOverride takes effect at once; Ensure builds on it and
 * touches the file system.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/io/FileSystem.h"

namespace eng {
namespace {

std::filesystem::path& OverridePath() {
  static std::filesystem::path path;
  return path;
}

// A variable's value, or empty when unset or set to "".
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

void DataFolder::SetOverride(std::filesystem::path path) { OverridePath() = std::move(path); }

const std::filesystem::path& DataFolder::Override() { return OverridePath(); }

Result<std::filesystem::path> DataFolder::Path() {
  if (!OverridePath().empty()) return OverridePath();
  if (std::string dir = Env("MERGEKEEP_DATA_DIR"); !dir.empty()) return std::filesystem::path(dir);
  // An unset variable gives an empty path, which is not absolute, so one test covers both unset
  // and relative values.
  if (std::filesystem::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "mergekeep";
  if (std::string home = Env("HOME"); !home.empty())
    return std::filesystem::path(home) / ".local" / "share" / "mergekeep";
  return Fail("cannot find the data folder: HOME is not set; pass --data-dir or set MERGEKEEP_DATA_DIR",
              ErrorKind::NotFound);
}

Result<std::filesystem::path> DataFolder::Ensure() {
  Result<std::filesystem::path> folder = Path();
  if (!folder) return folder;
  const std::filesystem::path& dir = folder.Value();
  // Goes through CurrentFileSystem, so a replaced file system also decides whether the folder
  // exists. Anything but a plain folder, a link included, is left for CreateFolders to accept or
  // refuse.
  if (CurrentFileSystem().Info(dir).kind == PathKind::Folder) return folder;
  if (Result<void> made = CurrentFileSystem().CreateFolders(dir); !made)
    return Fail("cannot create the data folder '" + dir.string() + "': " + made.Error());
  return folder;
}

}  // namespace eng
