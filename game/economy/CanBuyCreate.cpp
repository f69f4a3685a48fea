#include "game/economy/CanBuyCreate.h"

#include "game/templates/PrefabCreatorScript.h"

namespace mk {

void CanBuyCreate::Create() { PrefabCreatorScript::CreateInPosition(prefab, GetTransform().Position()); }

}  // namespace mk
