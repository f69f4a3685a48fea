// The journal behind Files::WriteTogether: the old and new text of every file
// of a group, written before any of them, so an interrupted group can be
// completed at the next start.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/io/FileSystem.h"

namespace eng {

// Writes the journal for `files` (names in `folder`), durably.
Result<void> WriteJournal(FileSystem& fs, const FilePath& folder,
                          const std::vector<std::pair<std::string, std::string>>& files);
// Replays and removes a journal left in `folder`; returns the files it moved forward.
int FinishInterruptedSave(FileSystem& fs, const FilePath& folder);

}  // namespace eng
