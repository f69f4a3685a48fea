// The feedback presets the game plays by name. 0 is not used.
#pragma once

#include <string_view>

namespace mk {

enum class FeedbackNames {
  PickFeedbacks = 1,
  DropFeedbacks = 2,
  MergeFeedbacks = 3,
  CubeBreak = 4,
  LevelComplete = 5,
  LevelFailed = 6,
  MoveToBoards = 7,
  ButtonClick = 8,
  ComboEarn = 9,
  CoinEarn = 10,
  BombExplode = 11,
  BombExplodeTimer = 12,
  RewardFeedback = 13,
  Confetti = 14,
  SpeedUp = 15,
  SpeedDown = 16,
  Tooltip = 17,
  WaveComing = 18,
  WaveComplete = 19,
  ChickenDeath = 20,
  DiceLand = 21,
};

inline constexpr int kFeedbackNameCount = 21;

// "PickFeedbacks", ...; "?" for a number that names none.
std::string_view FeedbackName(FeedbackNames name);

}  // namespace mk
