#include "game/input/DropRules.h"

#include "game/input/UnitDropManager.h"

namespace mk {

// The last rules created win: the next level's rules replace these.
void DropRules::Start() { UnitDropManager::Instance()->dropRules = this; }

}  // namespace mk
