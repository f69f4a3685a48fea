// Where the player's progress lives. First match wins:
//   1. SetOverride (the program's --data-dir)   3. $XDG_DATA_HOME/mergekeep
//   2. $MERGEKEEP_DATA_DIR                      4. $HOME/.local/share/mergekeep
// Empty variables count as unset; a relative XDG_DATA_HOME is ignored, as
// the XDG base-directory rules ask.
#pragma once

#include <filesystem>

#include "engine/core/Result.h"

namespace eng {

class DataFolder {
 public:
  // Uses `path` ahead of the environment; an empty path clears the override.
  static void SetOverride(std::filesystem::path path);
  static void ClearOverride() { SetOverride({}); }
  static const std::filesystem::path& Override();

  // The folder, resolved now; fails only when nothing names one (no HOME).
  static Result<std::filesystem::path> Path();
  // The folder, created with its parents when missing.
  static Result<std::filesystem::path> Ensure();
};

}  // namespace eng
