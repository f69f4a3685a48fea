// The board's save-file object. Reading is strict about types: a damaged
// object is logged and read as an empty board, so the level starts fresh.
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/content/AssetDatabase.h"
#include "game/data/PrefabData.h"
#include "game/grid/BoardData.h"

namespace mk {

namespace {

eng::Json Vec2Json(eng::Vec2 v) { return {{"x", static_cast<double>(v.x)}, {"y", static_cast<double>(v.y)}}; }

eng::Json Vec3Json(eng::Vec3 v) {
  return {{"x", static_cast<double>(v.x)}, {"y", static_cast<double>(v.y)}, {"z", static_cast<double>(v.z)}};
}

eng::Json Vec3List(const std::vector<eng::Vec3>& list) {
  eng::Json out = eng::Json::array();
  for (const eng::Vec3& v : list) out.push_back(Vec3Json(v));
  return out;
}

eng::Json EntryJson(const InitialGridBoardData& e) {
  eng::Json out = eng::Json::object();
  out["gridStateId"] = e.gridStateId;
  out["x"] = e.x;
  out["z"] = e.z;
  out["cellShelterId"] = e.cellShelterId;
  out["unitIds"] = Vec3List(e.unitIds);
  out["cellIds"] = Vec3List(e.cellIds);
  return out;
}

eng::Json MissionJson(const MissionData& m) {
  eng::Json data = eng::Json::object();
  data["saveInPrefabData"] = m.data.saveInPrefabData;
  data["show"] = m.data.show;
  // Only the name is saved. A goal without an item writes null, which Reader::Item takes as no
  // item and not as a fault.
  data["prefabData"] = m.data.prefabData ? eng::Json(m.data.prefabData->Name()) : eng::Json(nullptr);
  data["value"] = m.data.value;
  eng::Json out = eng::Json::object();
  out["data"] = std::move(data);
  // Saved as the enum's number, so reordering MissionType would change the meaning of boards
  // already saved.
  out["missionType"] = static_cast<std::int32_t>(m.missionType);
  out["missionAmount"] = m.missionAmount;
  return out;
}

// Board positions and ids lie well inside this; past it a cast to int would overflow.
constexpr double kFarthest = 1e6;

// Reads one object; the first fault leaves `error` set and everything after it unread.
struct Reader {
  // May be null: each named goal item then reads as missing, with a warning.
  const AssetDatabase* catalogue;
  std::string error;
  // The most entries a board may have. Check sets it to the design's cell count; FromJson has no
  // design at hand and keeps this 65536.
  std::size_t maxCells = 1u << 16;

  // Returns false in every case, so a reader can report and leave in one statement. The path leads
  // to the exact spot, as in "board.levelMissions[2].missionAmount: expected ...".
  bool Fail(const std::string& path, const char* expected) {
    if (error.empty()) error = path + ": expected " + expected;
    return false;
  }
  // A missing key reads as the default; a present one must have the right type.
  const eng::Json* Field(const eng::Json& obj, const char* key) {
    // The result points into `obj` and is good only while that object lives unchanged.
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }
  // When the key is missing this succeeds and leaves `out` alone, so the default is whatever the
  // caller put there. Bool and Float work the same way.
  bool Int(const eng::Json& obj, const char* key, const std::string& path, std::int32_t& out) {
    const eng::Json* v = Field(obj, key);
    if (!v) return true;
    // The size is tested as a double before the value is narrowed: 5000000000 is refused here
    // instead of wrapping in 32 bits, while 1000000 itself passes. A number with a fraction is
    // refused, not rounded.
    if (!v->is_number_integer() || std::abs(v->get<double>()) > kFarthest)
      return Fail(path + "." + key, "a whole number from -1000000 to 1000000");
    out = v->get<std::int32_t>();
    return true;
  }
  bool Bool(const eng::Json& obj, const char* key, const std::string& path, bool& out) {
    const eng::Json* v = Field(obj, key);
    if (!v) return true;
    if (!v->is_boolean()) return Fail(path + "." + key, "true or false");
    out = v->get<bool>();
    return true;
  }
  bool Float(const eng::Json& obj, const char* key, const std::string& path, float& out) {
    const eng::Json* v = Field(obj, key);
    if (!v) return true;
    // Written as a negated "at most" so that NaN, which fails every such comparison, is refused
    // too.
    if (!v->is_number() || !(std::abs(v->get<double>()) <= kFarthest))
      return Fail(path + "." + key, "a number from -1000000 to 1000000");
    out = v->get<float>();
    return true;
  }
  // Success does not mean there is a list: `out` is null when the key is missing, and callers must
  // test it before use.
  bool Array(const eng::Json& obj, const char* key, const std::string& path, const eng::Json*& out) {
    out = Field(obj, key);
    if (out && !out->is_array()) return Fail(path + "." + key, "a list");
    return true;
  }
  bool Vec3(const eng::Json& v, const std::string& path, eng::Vec3& out) {
    if (!v.is_object()) return Fail(path, "an object {x, y, z}");
    return Float(v, "x", path, out.x) && Float(v, "y", path, out.y) && Float(v, "z", path, out.z);
  }
  bool Vec3List(const eng::Json& obj, const char* key, const std::string& path, std::vector<eng::Vec3>& out,
                std::size_t most) {
    const eng::Json* list = nullptr;
    if (!Array(obj, key, path, list)) return false;
    if (!list) return true;
    // Tested before any element is read, so an oversized list is refused without building its ids.
    if (list->size() > most)
      return Fail(path + "." + key, ("at most " + std::to_string(most) + " ids").c_str());
    for (std::size_t i = 0; i < list->size(); ++i) {
      eng::Vec3 v{0.f};
      if (!Vec3((*list)[i], path + "." + key + "[" + std::to_string(i) + "]", v)) return false;
      out.push_back(v);
    }
    return true;
  }
  bool Entry(const eng::Json& v, const std::string& path, InitialGridBoardData& e) {
    if (!v.is_object()) return Fail(path, "an object");
    if (!Int(v, "gridStateId", path, e.gridStateId) || !Int(v, "x", path, e.x) || !Int(v, "z", path, e.z) ||
        !Int(v, "cellShelterId", path, e.cellShelterId) ||
        !Vec3List(v, "unitIds", path, e.unitIds, BoardData::kMaxUnitsPerCell) ||
        !Vec3List(v, "cellIds", path, e.cellIds, BoardData::kMaxBlocksPerCell))
      return false;
    // The number alone may be in range for Int and still name no state; refusing it here keeps
    // such an entry out of any board FromJson returns.
    if (!GridStateFromId(e.gridStateId)) return Fail(path + ".gridStateId", "a cell state 0 to 4");
    return true;
  }
  bool Item(const eng::Json& data, const std::string& path, const PrefabData*& out) {
    const eng::Json* v = Field(data, "prefabData");
    if (!v || v->is_null()) return true;
    if (!v->is_string()) return Fail(path + ".prefabData", "an item name or null");
    const std::string name = v->get<std::string>();
    out = catalogue ? catalogue->Find<PrefabData>(name) : nullptr;
    // An unknown name is only a warning and still succeeds. Failing here would throw away the
    // player's whole board because one item left the catalogue.
    if (!out)
      eng::Log::Warning("BoardData: goal item '" + name +
                        "' is no longer in the catalogue; the goal has no item");
    return true;
  }
  bool Mission(const eng::Json& v, const std::string& path, MissionData& m) {
    if (!v.is_object()) return Fail(path, "an object");
    // A goal without "data" is accepted and keeps the defaults of MissionData.
    if (const eng::Json* data = Field(v, "data")) {
      const std::string at = path + ".data";
      if (!data->is_object()) return Fail(at, "an object");
      if (!Bool(*data, "saveInPrefabData", at, m.data.saveInPrefabData) ||
          !Bool(*data, "show", at, m.data.show) || !Item(*data, at, m.data.prefabData) ||
          !Int(*data, "value", at, m.data.value))
        return false;
    }
    // Read as a plain number first, so the cast to MissionType happens only after the range test.
    // The test takes Use as the last kind; a kind added after it would be refused until the test
    // is changed.
    std::int32_t type = 0;
    if (!Int(v, "missionType", path, type)) return false;
    if (type < 0 || type > static_cast<std::int32_t>(MissionType::Use))
      return Fail(path + ".missionType", "a goal kind 0 to 2");
    m.missionType = static_cast<MissionType>(type);
    return Int(v, "missionAmount", path, m.missionAmount);
  }
  // Fills `out` as it reads, so after a failure it holds part of a board and must be dropped, as
  // both callers do.
  bool Board(const eng::Json& json, BoardData& out) {
    if (!json.is_object()) return Fail("board", "an object");
    if (!Int(json, "lastRowId", "board", out.lastRowId)) return false;
    const eng::Json* list = nullptr;
    if (!Array(json, "initialGridPos", "board", list)) return false;
    for (std::size_t i = 0; list && i < list->size(); ++i) {
      const std::string at = "board.initialGridPos[" + std::to_string(i) + "]";
      const eng::Json& v = (*list)[i];
      eng::Vec2 p{0.f};
      if (!v.is_object()) return Fail(at, "an object {x, y}");
      if (!Float(v, "x", at, p.x) || !Float(v, "y", at, p.y)) return false;
      out.initialGridPos.push_back(p);
    }
    // Array sets `list` anew each time, so a missing key gives null here and not the positions
    // read above; the loop then does not run.
    if (!Array(json, "initialGridBoardData", "board", list)) return false;
    // This is an upper limit only: a board with fewer entries than the design has cells passes.
    if (list && list->size() > maxCells)
      return Fail("board.initialGridBoardData",
                  ("at most one entry per cell of the design (" + std::to_string(maxCells) + ")").c_str());
    for (std::size_t i = 0; list && i < list->size(); ++i) {
      InitialGridBoardData e;
      if (!Entry((*list)[i], "board.initialGridBoardData[" + std::to_string(i) + "]", e)) return false;
      out.initialGridBoardData.push_back(std::move(e));
    }
    // Entries are found through their positions, so the two lists must pair up.
    if (out.initialGridPos.size() != out.initialGridBoardData.size())
      return Fail("board.initialGridPos", "one position per entry of initialGridBoardData");
    if (!Array(json, "levelMissions", "board", list)) return false;
    for (std::size_t i = 0; list && i < list->size(); ++i) {
      MissionData m;
      if (!Mission((*list)[i], "board.levelMissions[" + std::to_string(i) + "]", m)) return false;
      out.levelMissions.push_back(m);
    }
    return true;
  }
};

}  // namespace

// Uses the same keys that Reader looks up. Since a missing key is no fault there, a key renamed on
// one side only would read back as its default without any message.
eng::Json BoardData::ToJson() const {
  eng::Json out = eng::Json::object();
  out["lastRowId"] = lastRowId;
  eng::Json positions = eng::Json::array();
  for (const eng::Vec2& p : initialGridPos) positions.push_back(Vec2Json(p));
  out["initialGridPos"] = std::move(positions);
  eng::Json entries = eng::Json::array();
  for (const InitialGridBoardData& e : initialGridBoardData) entries.push_back(EntryJson(e));
  out["initialGridBoardData"] = std::move(entries);
  eng::Json missions = eng::Json::array();
  for (const MissionData& m : levelMissions) missions.push_back(MissionJson(m));
  out["levelMissions"] = std::move(missions);
  return out;
}

eng::Result<void> BoardData::Check(const eng::Json& json, const AssetDatabase* catalogue,
                                   std::size_t designCells) {
  Reader reader{catalogue, {}, designCells};
  // Read in full and thrown away, so Check applies the same rules as FromJson, with a tighter
  // limit on entries.
  BoardData board;
  if (reader.Board(json, board)) return {};
  return eng::Fail(reader.error);
}

BoardData BoardData::FromJson(const eng::Json& json, const AssetDatabase* catalogue) {
  Reader reader{catalogue, {}};
  BoardData board;
  if (reader.Board(json, board)) return board;
  eng::Log::Warning("BoardData: saved board is damaged (" + reader.error + "); the level starts fresh");
  // A new board, not `board`, which may hold the entries read before the fault.
  return BoardData{};
}

}  // namespace mk
