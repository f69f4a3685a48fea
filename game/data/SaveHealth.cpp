/*
 * Keeps a running account of file saves that failed. Listen subscribes Hear to finished save
 * batches; Hear updates the one shared State, which the queries read, and raises Changed when the
 * overall condition flips.
 */
#include "game/data/SaveHealth.h"

namespace mk {
namespace {

struct State {
  std::map<std::string, std::string> unsaved;
  int failedSaves = 0;
  eng::Subscription listening;
};

State& S() {
  static State state;
  return state;
}

std::string Joined(const std::map<std::string, std::string>& files) {
  std::string text;
  for (const auto& [name, why] : files) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

void SaveHealth::Listen() {
  // Subscribing a second time would make Hear count each failure twice.
  if (!S().listening.Active()) S().listening = eng::SaveBatch::Finished().Subscribe(&SaveHealth::Hear);
}

void SaveHealth::Reset() {
  Listen();
  // Clearing here does not raise Changed, even if saves were failing.
  S().unsaved.clear();
  S().failedSaves = 0;
}

const std::map<std::string, std::string>& SaveHealth::Unsaved() { return S().unsaved; }

int SaveHealth::FailedSaves() { return S().failedSaves; }

eng::Event<bool>& SaveHealth::Changed() {
  static eng::Event<bool> changed;
  return changed;
}

void SaveHealth::Hear(const eng::SaveOutcome& outcome) {
  // Taken before the loop so the whole batch is judged at once: if one file recovers while another
  // fails, nothing is raised.
  const bool was = Failing();
  for (const eng::FileOutcome& file : outcome.files) {
    if (file.state == eng::FileWrite::Failed) {
      S().unsaved[file.name] = file.error;
      ++S().failedSaves;
    } else {
      S().unsaved.erase(file.name);
    }
  }
  if (was != Failing()) Changed().Raise(Failing());
}

std::string SaveHealth::Summary() {
  if (S().failedSaves == 0) return {};
  std::string text = std::to_string(S().failedSaves) + " save(s) of a file failed";
  if (Failing()) return text + "; not saved: " + Joined(S().unsaved);
  return text + "; every file was saved again later";
}

}  // namespace mk
