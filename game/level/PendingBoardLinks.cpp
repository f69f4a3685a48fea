// Temporary: the board's save record and id lookup that level loading links
// against, until the board's own BoardData.cpp and GridSettings.cpp are in.
// Delete this file then; the board's definitions come first in the library,
// so they win as soon as they exist.
#include "game/content/AssetDatabase.h"
#include "game/data/PrefabData.h"
#include "game/grid/BoardData.h"
#include "game/grid/GridSettings.h"

namespace mk {
namespace {

// ReadVec reads back these same three keys, so the two must change together.
eng::Json Vec(eng::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
// A missing component reads as 0, so a record with only x = 2 gives (2, 0, 0).
eng::Vec3 ReadVec(const eng::Json& j) { return {j.value("x", 0.f), j.value("y", 0.f), j.value("z", 0.f)}; }

}  // namespace

// FromJson looks up these same key names; a key renamed on one side only would load as its default
// without any error.
eng::Json BoardData::ToJson() const {
  eng::Json out = eng::Json::object();
  out["lastRowId"] = lastRowId;
  // Each list is made an array before its loop, so an empty board still writes [] instead of
  // leaving the key out.
  out["initialGridPos"] = eng::Json::array();
  for (eng::Vec2 p : initialGridPos) out["initialGridPos"].push_back({{"x", p.x}, {"y", p.y}});
  out["initialGridBoardData"] = eng::Json::array();
  for (const InitialGridBoardData& d : initialGridBoardData) {
    eng::Json e = {
        {"gridStateId", d.gridStateId}, {"x", d.x}, {"z", d.z}, {"cellShelterId", d.cellShelterId}};
    e["unitIds"] = eng::Json::array();
    for (eng::Vec3 v : d.unitIds) e["unitIds"].push_back(Vec(v));
    e["cellIds"] = eng::Json::array();
    for (eng::Vec3 v : d.cellIds) e["cellIds"].push_back(Vec(v));
    out["initialGridBoardData"].push_back(std::move(e));
  }
  out["levelMissions"] = eng::Json::array();
  // The item is saved by name and looked up again on load; no item becomes an empty string, which
  // loads as null. The mission type is saved as its number, so reordering MissionType would change
  // what existing records mean.
  for (const MissionData& m : levelMissions)
    out["levelMissions"].push_back(
        {{"data",
          {{"saveInPrefabData", m.data.saveInPrefabData},
           {"show", m.data.show},
           {"prefabData", m.data.prefabData ? m.data.prefabData->Name() : std::string()},
           {"value", m.data.value}}},
         {"missionType", static_cast<int>(m.missionType)},
         {"missionAmount", m.missionAmount}});
  return out;
}

// Anything but a JSON object gives a default board, and a missing key gives 0, false or an empty
// list, so partial records still load. Without a catalogue the goals load too, but with null
// items.
BoardData BoardData::FromJson(const eng::Json& json, const AssetDatabase* catalogue) {
  BoardData out;
  if (!json.is_object()) return out;
  out.lastRowId = json.value("lastRowId", 0);
  for (const eng::Json& p : json.value("initialGridPos", eng::Json::array()))
    out.initialGridPos.emplace_back(p.value("x", 0.f), p.value("y", 0.f));
  for (const eng::Json& e : json.value("initialGridBoardData", eng::Json::array())) {
    InitialGridBoardData& d = out.initialGridBoardData.emplace_back();
    d.gridStateId = e.value("gridStateId", 0);
    d.x = e.value("x", 0);
    d.z = e.value("z", 0);
    d.cellShelterId = e.value("cellShelterId", 0);
    for (const eng::Json& v : e.value("unitIds", eng::Json::array())) d.unitIds.push_back(ReadVec(v));
    for (const eng::Json& v : e.value("cellIds", eng::Json::array())) d.cellIds.push_back(ReadVec(v));
  }
  for (const eng::Json& m : json.value("levelMissions", eng::Json::array())) {
    MissionData& goal = out.levelMissions.emplace_back();
    const eng::Json data = m.value("data", eng::Json::object());
    goal.data.saveInPrefabData = data.value("saveInPrefabData", false);
    goal.data.show = data.value("show", false);
    const std::string item = data.value("prefabData", std::string());
    goal.data.prefabData = catalogue && !item.empty() ? catalogue->Find<PrefabData>(item) : nullptr;
    goal.data.value = data.value("value", 0);
    goal.missionType = static_cast<MissionType>(m.value("missionType", 0));
    goal.missionAmount = m.value("missionAmount", 0);
  }
  return out;
}

void BoardData::ClearBoardData() {
  initialGridBoardData.clear();
  initialGridPos.clear();
  levelMissions.clear();
  lastRowId = 0;
}

// Cell and Boaster packs come from editorDataSO and need it set; units use this object's own
// unitPack. Another tab, a missing pack or an item not found gives 0, the same answer as the first
// item, so 0 alone does not prove a match.
int GridSettings::FindIds(PrefabDataTypes selectedTab, const PrefabData* selectedData) const {
  const PrefabDataPackSO* pack = nullptr;
  if (selectedTab == PrefabDataTypes::Cell && editorDataSO) pack = editorDataSO->cellStatePack;
  if (selectedTab == PrefabDataTypes::Unit) pack = unitPack;
  if (selectedTab == PrefabDataTypes::Boaster && editorDataSO) pack = editorDataSO->boasterPack;
  const int at = pack ? pack->IndexOf(selectedData) : -1;
  return at < 0 ? 0 : at;
}

}  // namespace mk
