// The built level's odds, as the board's rules take them.
#pragma once

#include "game/rules/Chance.h"

namespace mk {

// The percentages of the level that was built last.
rules::BoardOdds LevelOdds();

}  // namespace mk
