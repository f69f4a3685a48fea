#include "game/ui/FeedbackNames.h"

#include <array>

namespace mk {
namespace {

// Indexed by value - 1; the texts are the preset names in the feedback library.
constexpr std::array<std::string_view, kFeedbackNameCount> kNames{
    "PickFeedbacks", "DropFeedbacks",    "MergeFeedbacks", "CubeBreak",    "LevelComplete",
    "LevelFailed",   "MoveToBoards",     "ButtonClick",    "ComboEarn",    "CoinEarn",
    "BombExplode",   "BombExplodeTimer", "RewardFeedback", "Confetti",     "SpeedUp",
    "SpeedDown",     "Tooltip",          "WaveComing",     "WaveComplete", "ChickenDeath",
    "DiceLand",
};

}  // namespace

std::string_view FeedbackName(FeedbackNames name) {
  const int value = static_cast<int>(name);
  if (value < 1 || value > kFeedbackNameCount) return "?";
  return kNames[static_cast<std::size_t>(value - 1)];
}

}  // namespace mk
