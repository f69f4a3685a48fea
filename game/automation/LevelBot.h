// A bot that plays a level through the pointer, as a person would: it drags
// offers from the slot row onto equal units (merges first) or free cells,
// preferring places next to covered cells; on tap-to-move boards it taps a
// stack, then its target; in tower-defence levels it drags each tower offer to
// the free cell whose reach covers most of the tracks (a merge of three first)
// and waits out the waves. It plays until the level ends or a cap is reached.
#pragma once

#include <cstdint>
#include <string>

#include "game/automation/GameSession.h"

namespace mk {

struct BotLimits {
  int moveCap = 300;           // moves before the bot gives up ("move cap")
  float gameSecondsCap = 900;  // game time before it gives up ("time cap")
  float dragSeconds = 0.15f;   // how long each drag takes
};

struct BotRun {
  bool won = false;
  // "won", or why it ended otherwise: "out of moves", "time over", "base fell", "move cap", "time cap",
  // "stuck".
  std::string ending;
  int moves = 0;
  double gameSeconds = 0;  // from the level's start to its end
  // Tower-defence levels: the wave the run reached (1 = the first) and the base's health at the end.
  int wavesReached = 0;
  int baseHealth = 0;
};

// Plays one run of the level built in `game` now; `seed` drives the bot's own choices.
BotRun PlayBuiltLevel(GameSession& game, std::uint64_t seed, const BotLimits& limits = {});

}  // namespace mk
