// The names screens go by: what a screen is, and what a popup asks to keep
// open beside it.
#pragma once

namespace mk {

enum class UINames {
  Coin = 0,
  Score = 1,
  LevelProgress = 2,
  LevelFail = 3,
  LevelComplete = 4,
  GradientTop = 5,
  ComboUi = 6,
  TargetUi = 7,
  Wave = 8,
  Settings = 9,
};

}  // namespace mk
