// Content hot reload for level designers (--watch-content, or the panel's
// "ReloadContent"): when a content file changes, the folder is checked; if it
// loads clean, the saves are written, the current level's board is dropped
// and the scene is built again on the new content, from the level's design.
// A folder that does not load leaves the game on the old content and shows
// every error (file and JSON path) in the log and the debug panel.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace mk {

class ContentWatcher : public eng::Component {
 public:
  static constexpr float kPollSeconds = 0.5f;

  // Whether game scenes poll the content folder (off unless --watch-content).
  static void SetWatching(bool watching) { s_watching = watching; }
  static bool Watching() { return s_watching; }
  // Checks and reloads the content now; true when the new content is in play.
  static bool ReloadNow();
  // Size and time of every content file under `folder`, as one text that changes when any file does.
  static std::string FolderSignature(const std::filesystem::path& folder);

  // Content left over from before a reload goes once the new scene runs.
  void Start() override;
  // One poll: a reload when the folder changed since the last look.
  void Poll();

 private:
  eng::Routine PollIe();

  std::string _signature;
  static inline bool s_watching = false;
};

}  // namespace mk
