// `mergekeep validate-content [DIR]`: loads a content folder and says whether
// it is sound. Runs before any engine or window exists.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace mk {

// The content folder when none is given: $MERGEKEEP_CONTENT_DIR if set, else
// the nearest "content" folder beside the executable or above it (a build
// tree's build/debug/app/mergekeep finds the repository's content/).
std::optional<std::filesystem::path> DefaultContentFolder(const std::filesystem::path& executable);
// The running program's own path (argv0 when the system does not say).
std::filesystem::path ExecutablePath(const char* argv0);
// Loads `folder`: prints "content OK: N assets in M files" to `out` and gives 0,
// or every error, one a line, to `err` and gives 1; 2 when `folder` is no folder.
int ValidateContent(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);

}  // namespace mk
