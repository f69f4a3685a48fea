// The concrete cell block every block template uses.
#pragma once

#include "game/grid/states/Cell.h"

namespace mk {

class DefaultCell final : public Cell {};

}  // namespace mk
