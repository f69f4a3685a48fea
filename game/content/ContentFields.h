// Field forms several content kinds share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/AssetReader.h"
#include "game/data/EventData.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

// "Name", or {"template": "Name", "parameters": {...}} for a template that takes settings; absent: unset.
// A name that becomes the save file "<name>.json": the error says why the file layer would refuse that
// file, so content never names a file that every save then fails to write.
void CheckSaveFileName(const AssetReader& fields, std::string_view key, const std::string& name);

ObjectTemplateRef ReadTemplate(const AssetReader& fields, std::string_view key);
// Rewards and prices: [{"prefabData": "Coin", "value": 3, "show": true, "saveInPrefabData": true}].
// An amount kept in a data value needs an item that has one. Resolves names: call from a resolver.
std::vector<EventData> ReadAmounts(const AssetReader& fields, std::string_view key);

}  // namespace mk
