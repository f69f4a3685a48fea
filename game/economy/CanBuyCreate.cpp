/*
 * Spawns the template's copy at this object's position when called.
 */
#include "game/economy/CanBuyCreate.h"

#include "game/data/PrefabCreatorScript.h"

namespace mk {

void CanBuyCreate::Create() { PrefabCreatorScript::CreateInPosition(prefab, GetTransform().Position()); }

}  // namespace mk
