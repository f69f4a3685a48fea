// Whether the player's progress is on disk: every save batch's outcome is
// heard here. The window shows a notice when saving starts and stops failing;
// headless runs, `script` and `simulate` exit non-zero when a save failed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/SaveBatch.h"

namespace mk {

class SaveHealth {
 public:
  // Starts listening (once per program); Reset forgets what was heard.
  static void Listen();
  static void Reset();

  // Files whose last save failed, with why.
  static const std::map<std::string, std::string>& Unsaved();
  static bool Failing() { return !Unsaved().empty(); }
  // Saves of a file that failed since the start (or Reset).
  static int FailedSaves();
  // One line for the end of a run: "" when nothing failed.
  static std::string Summary();
  // Raised with true when saving starts failing, false when it works again.
  static eng::Event<bool>& Changed();

 private:
  static void Hear(const eng::SaveOutcome& outcome);
};

}  // namespace mk
