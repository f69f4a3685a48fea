// The placement slot kinds as content:
//   {"kind": "UnitSlotTypeSO", "name": "DefaultSlots", "unlockRule": "Level",
//    "basicTypeSettings": [{"unitPackPositions": []}],
//    "mediumTypeSettings": [{"unitPackPositions": ["Mid", "Right"]}],
//    "typeUnlocks": [{"type": "Basic", "unlock": 0, "luck": 100}]}
#include <memory>
#include <optional>
#include <string>

#include "game/content/ContentKinds.h"
#include "game/data/BaseData.h"
#include "game/data/DicePackSO.h"
#include "game/data/MathFormulas.h"
#include "game/level/LevelSettingSO.h"
#include "game/supply/UnitSlotTypeSO.h"

namespace mk {
namespace {

using Types = UnitSlotTypeSO::Types;

// Reads placement slot kinds and checks the level modes that depend on them. ParseSlotType fills
// the settings of the four types and the unlock table; ResolveSlotType then finds the unlock rule
// and makes sure a Basic entry is open at its value. Two further checks go through the features of
// every level mode and look at the raw template parameters, one for slot rows and one for dice
// placements. They only report errors and change no asset.
std::optional<Types> TypeFromName(std::string_view name) {
  if (name == "Basic") return Types::Basic;
  if (name == "Medium") return Types::Medium;
  if (name == "Heavy") return Types::Heavy;
  if (name == "Extreme") return Types::Extreme;
  return std::nullopt;
}

// The index in kNames is cast straight to the enum, so the names must stay in the order of the
// UnitPackPositions values: "Right" is at index 3 and becomes value 3. The loop bound has to
// change with the table.
std::optional<UnitPackPositions> PositionFromName(std::string_view name) {
  static constexpr const char* kNames[] = {"Mid",    "Top",        "TopRight", "Right",  "BottomRight",
                                           "Bottom", "BottomLeft", "Left",     "TopLeft"};
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) return static_cast<UnitPackPositions>(i);
  return std::nullopt;
}

void ReadSettings(const AssetReader& f, std::string_view key,
                  std::vector<UnitSlotTypeSO::TypeSettings>& out) {
  f.Array(key, [&](AssetReader& setting) {
    // Appended before its positions are read, so a setting with an empty list still counts as one;
    // that is enough for the basic settings test in ResolveSlotType.
    UnitSlotTypeSO::TypeSettings& s = out.emplace_back();
    // An unknown name is reported and skipped, and the names after it are still read. Repeated
    // names are kept.
    setting.Strings("unitPackPositions", [&](const std::string& name, const std::string& path) {
      if (auto p = PositionFromName(name))
        s.unitPackPositions.push_back(*p);
      else
        setting.ErrorAt(path, "'" + name +
                                  "' is not one of Mid, Top, TopRight, Right, BottomRight, Bottom, "
                                  "BottomLeft, Left, TopLeft");
    });
    setting.Finish();
  });
}

std::unique_ptr<UnitSlotTypeSO> ParseSlotType(const std::string& name, const AssetReader& f) {
  auto asset = std::make_unique<UnitSlotTypeSO>(name);
  ReadSettings(f, "basicTypeSettings", asset->basicTypeSettings);
  ReadSettings(f, "mediumTypeSettings", asset->mediumTypeSettings);
  ReadSettings(f, "heavyTypeSettings", asset->heavyTypeSettings);
  ReadSettings(f, "extremeTypeSettings", asset->extremeTypeSettings);
  f.Array("typeUnlocks", [&](AssetReader& u) {
    UnitSlotTypeSO::TypeUnlock& entry = asset->typeUnlocks.emplace_back();
    entry.type = u.Enum("type", Types::Basic, &TypeFromName, "Basic, Medium, Heavy, Extreme");
    entry.unlock = u.Int("unlock", 0);
    entry.luck = u.Int("luck", 0);
    // Tested for each entry alone, and the value stays stored even when reported: 100 passes, 101
    // does not.
    if (entry.luck < 0 || entry.luck > 100) u.Error("luck", "is a percentage: 0 to 100");
    u.Finish();
  });
  return asset;
}

// Needs the lists that ParseSlotType filled, so it can only run after it.
void ResolveSlotType(UnitSlotTypeSO& asset, const AssetReader& f) {
  // Without a rule the starting value is 0. With one it is the number in the rule's text: at "2" a
  // Basic entry with unlock 2 is enough, but one with unlock 3 is not.
  asset.unlockRule = f.Ref<BaseData>("unlockRule", "data value");
  // The row draws from the pool at every fill, so it must never come up empty.
  const int start = asset.unlockRule ? MathFormulas::GetIntFromString(asset.unlockRule->parameters.Value) : 0;
  bool basicAtStart = false;
  // Only Basic counts; a Medium entry open at the start does not satisfy the test.
  for (const auto& u : asset.typeUnlocks)
    if (u.type == Types::Basic && u.unlock <= start) basicAtStart = true;
  if (!basicAtStart || asset.basicTypeSettings.empty())
    f.Error("typeUnlocks", "nothing is offered at the unlock value " + std::to_string(start) +
                               "; add a Basic entry with unlock " + std::to_string(start) +
                               " or less and at least one basic setting");
}

// Every slot row a level mode creates must name slot kinds that exist.
void CheckSlotRows(const AssetDatabase& db, ContentErrors& errors) {
  // Parameters are examined here rather than while parsing, because the slot kind they name may
  // come from an asset loaded later.
  for (const LevelSettingSO* mode : db.All<LevelSettingSO>()) {
    const detail::AssetSlot* slot = db.SlotOf<LevelSettingSO>(mode->Name());
    for (std::size_t i = 0; i < mode->features.size(); ++i) {
      const ObjectTemplateRef& ref = mode->features[i].featurePrefab;
      if (ref.name != "UnitPlacementSlot") continue;
      const auto it = ref.parameters.find("slotType");
      // A slotType that is absent or not a string falls back to "DefaultSlots", so an asset of
      // that name must exist once any mode has such a feature.
      const std::string name =
          it != ref.parameters.end() && it->is_string() ? it->get<std::string>() : "DefaultSlots";
      // The slot supplies the file and path for the message, so without one nothing is reported.
      if (!db.Find<UnitSlotTypeSO>(name) && slot)
        errors.Add(slot->file,
                   (slot->path.empty() ? "" : slot->path + ".") + "features[" + std::to_string(i) +
                       "].featurePrefab",
                   "no slot kinds '" + name + "' (a UnitSlotTypeSO)");
    }
  }
}

// A dice placement deals from a dice pack that exists, into slots given as points.
void CheckDicePlacements(const AssetDatabase& db, ContentErrors& errors) {
  for (const LevelSettingSO* mode : db.All<LevelSettingSO>()) {
    const detail::AssetSlot* slot = db.SlotOf<LevelSettingSO>(mode->Name());
    if (!slot) continue;
    for (std::size_t i = 0; i < mode->features.size(); ++i) {
      const ObjectTemplateRef& ref = mode->features[i].featurePrefab;
      if (ref.name != "DicePlacement") continue;
      // Prefix for every message below: feature 1 of an asset at path "modes[0]" gives
      // "modes[0].features[1].featurePrefab.parameters.", and the key follows.
      const std::string at = (slot->path.empty() ? "" : slot->path + ".") + "features[" + std::to_string(i) +
                             "].featurePrefab.parameters.";
      const auto pack = ref.parameters.find("dicePack");
      // The type is tested first, so the string is only taken from a value that holds one.
      if (pack == ref.parameters.end() || !pack->is_string())
        errors.Add(slot->file, at + "dicePack", "name the dice pack (a DicePackSO) the dice are dealt from");
      else if (!db.Find<DicePackSO>(pack->get<std::string>()))
        errors.Add(slot->file, at + "dicePack", "no dice pack '" + pack->get<std::string>() + "' (a DicePackSO)");
      // Both points may be left out; only a point that is present is checked.
      for (const char* key : {"mainSlot", "secondSlot"}) {
        const auto point = ref.parameters.find(key);
        if (point == ref.parameters.end()) continue;
        bool ok = point->is_array() && point->size() == 3;
        // `ok` starts from the size test, so an array of two is rejected without being indexed.
        // For [0, "a", 2] the loop stops after the second element.
        for (std::size_t k = 0; ok && k < 3; ++k) ok = (*point)[k].is_number();
        if (!ok) errors.Add(slot->file, at + key, "expected a point [x, y, z]");
      }
      if (const auto space = ref.parameters.find("slotSpace"); space != ref.parameters.end() && !space->is_number())
        errors.Add(slot->file, at + "slotSpace", "expected a number");
    }
  }
}

}  // namespace

// The two checks are independent of each other and read the database only.
void RegisterSupplyKinds(ContentKinds& kinds) {
  kinds.Register<UnitSlotTypeSO>("UnitSlotTypeSO", &ParseSlotType, &ResolveSlotType);
  kinds.AddCheck(&CheckSlotRows);
  kinds.AddCheck(&CheckDicePlacements);
}

}  // namespace mk
