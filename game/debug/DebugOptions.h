// The game's buttons in the debug panel (F1), registered once at start-up:
// "DataClear" (every save removed, the scene built again), "NextLevel" (one
// level on, the panel closes), "FpsDisplay" (the frame-time label on or off),
// "ReloadContent", a button per level of the list ("Level 3: Level_003",
// building it fresh) and one per timed event ("PassTime: HarvestFestival").
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/debug/DebugOptions.h"

namespace mk {

class DebugOptions {
 public:
  // The instance, or null before OnStartup.
  static DebugOptions* Current();
  // Creates the instance and puts its buttons in the panel's registry (again, if called twice).
  static void OnStartup(eng::DebugOptions& panel = eng::DebugOptions::Shared());
  // Takes the buttons out and drops the instance.
  static void OnShutdown();

  // Raised with the property's name when one changes ("FpsShown").
  eng::Event<const std::string&> PropertyChanged;

  void DataClear();
  void NextLevel();
  void FpsDisplayToggle();
  bool FpsShown() const { return _fpsShown; }
  // Builds level `id` of the list fresh and plays it next.
  void PlayLevel(int id);
  void PassTime(const std::string& eventName);
  void ReloadContent();
  // The level and event buttons again, for the content alive now.
  void RegisterContentOptions();

 private:
  explicit DebugOptions(eng::DebugOptions& panel) : _panel(panel) {}

  eng::DebugOptions& _panel;
  std::vector<eng::DebugOptionRegistration> _fixed;
  std::vector<eng::DebugOptionRegistration> _content;
  bool _fpsShown = false;
};

}  // namespace mk
