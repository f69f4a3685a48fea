// Data values and containers as content:
//   {"kind": "DataSO", "name": "Coin", "dataValueTypes": "Int", "parameters": {"Value": "50", "TotalValue":
//   "0"}}
//   {"kind": "ScoreDataSo", "name": "ScoreData", "fileName": "Score_Data", "baseDataSoArray": ["Score",
//   "HighScore"]}
#include <charconv>
#include <initializer_list>
#include <map>

#include "engine/core/FloatChars.h"
#include "game/content/ContentFields.h"
#include "game/content/ContentKinds.h"
#include "game/data/BaseData.h"
#include "game/data/GameEvent.h"
#include "game/data/LevelDataSO.h"
#include "game/data/MonetizationDataSo.h"
#include "game/data/ScoreDataSo.h"

namespace mk {
namespace {

// Names are matched exactly, so "int" gives nullopt.
std::optional<DataValueTypes> DataValueTypeFromName(std::string_view name) {
  if (name == "Int") return DataValueTypes::Int;
  if (name == "Float") return DataValueTypes::Float;
  if (name == "String") return DataValueTypes::String;
  if (name == "Bool") return DataValueTypes::Bool;
  return std::nullopt;
}

// Whether `text` is in the form values of `kind` are written in ("" reads as 0).
bool FitsKind(DataValueTypes kind, const std::string& text) {
  if (text.empty() || kind == DataValueTypes::String) return true;
  const char* end = text.data() + text.size();
  if (kind == DataValueTypes::Int) {
    int v = 0;
    // The whole text must be used up: "12x" leaves p at the x, and "99999999999" sets ec because
    // it does not fit an int. A leading plus sign or space is refused too.
    auto [p, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && p == end;
  }
  if (kind == DataValueTypes::Float) {
    float v = 0;
    auto [p, ec] = eng::FloatFromChars(text.data(), end, v, std::chars_format::fixed);
    return ec == std::errc() && p == end;
  }
  // Only these five spellings pass, so "true" in lower case is an error.
  return text == "True" || text == "False" || text == "1" || text == "0" || text == "T";
}

// The values stay text in the DataSO; parsing them here only tests their form. A bad value is
// reported but the asset is still created, so names that refer to it can be resolved.
std::unique_ptr<DataSO> ParseDataSO(const std::string& name, const AssetReader& fields) {
  const auto kind =
      fields.Enum("dataValueTypes", DataValueTypes::Int, &DataValueTypeFromName, "Int, Float, String, Bool");
  Parameters defaults;
  if (auto p = fields.Object("parameters")) {
    // The fallback "0" passes FitsKind for all four kinds, so leaving a value out raises no error.
    defaults.Value = p->String("Value", "0");
    defaults.TotalValue = p->String("TotalValue", "0");
    for (const char* key : {"Value", "TotalValue"}) {
      const std::string& text = key[0] == 'V' ? defaults.Value : defaults.TotalValue;
      if (!FitsKind(kind, text)) p->Error(key, "'" + text + "' is not a value of its kind");
    }
    p->Finish();
  }
  // A data value has no file name field: its own name is the save file's name, which
  // CheckSaveFilesDistinct relies on too.
  CheckSaveFileName(fields, "name", name);
  return std::make_unique<DataSO>(name, kind, defaults);
}

// Containers share their fields; each kind may need values the code looks up by key.
template <class Container>
void RegisterContainer(ContentKinds& kinds, std::string kind, std::vector<std::string> needed) {
  // All containers go into the GameDataSO family, so they share one set of names and are found
  // through that base whatever their exact kind.
  kinds.Register<Container, GameDataSO>(
      std::move(kind),
      [](const std::string& name, const AssetReader& fields) {
        // The file name is optional. Without it the asset's name is checked instead, and the error
        // lands on whichever field supplied the text.
        const std::string file = fields.String("fileName");
        CheckSaveFileName(fields, file.empty() ? "name" : "fileName", file.empty() ? name : file);
        return std::make_unique<Container>(name, file);
      },
      [needed = std::move(needed)](Container& c, const AssetReader& fields) {
        // The listed values may come from a file read later, so they are looked up here and not in
        // the parser.
        c.baseDataSoArray = fields.Refs<BaseData>("baseDataSoArray", "data value");
        for (const std::string& key : needed) {
          bool found = false;
          for (const BaseData* v : c.baseDataSoArray) found = found || v->Name() == key;
          // Two messages, as the mistake differs: a list that lacks the key is reported at the
          // list, a missing list at the asset itself.
          if (!found && fields.Has("baseDataSoArray"))
            fields.Error("baseDataSoArray", "lacks '" + key + "', which the game looks up in this container");
          else if (!found)
            fields.Error("missing 'baseDataSoArray'; it must list '" + key + "'");
        }
      });
}

// Values and containers share the data folder: two with one file name would overwrite each other.
void CheckSaveFilesDistinct(const AssetDatabase& db, ContentErrors& errors) {
  // emplace keeps the first owner, so a third writer of the same file is also reported against the
  // first.
  std::map<std::string, std::string> owners;  // file name -> where its first writer is
  auto claim = [&](const std::string& file, const detail::AssetSlot* slot) {
    if (!slot) return;
    auto [it, fresh] = owners.emplace(file, slot->Where());
    if (!fresh)
      errors.Add(slot->file, slot->path, "save file '" + file + ".json' is also written by " + it->second);
  };
  // Values claim their name and containers their fileName: a DataSO "Score" and a container with
  // fileName "Score" both claim Score.json. Values go first, so in such a clash the container gets
  // the error.
  for (const BaseData* v : db.All<BaseData>()) claim(v->Name(), db.SlotOf<BaseData>(v->Name()));
  // The claim is by file name but the slot is found by asset name; the two can differ, as with
  // "Score_Data" and "ScoreData".
  for (const GameDataSO* c : db.All<GameDataSO>()) claim(c->fileName, db.SlotOf<GameDataSO>(c->Name()));
}

}  // namespace

void RegisterDataKinds(ContentKinds& kinds) {
  kinds.Register<DataSO, BaseData>("DataSO", &ParseDataSO);
  RegisterContainer<LevelDataSO>(kinds, "LevelDataSO", {"Level", "FakeLevel", "LevelName"});
  RegisterContainer<ScoreDataSo>(kinds, "ScoreDataSo", {"Score", "HighScore"});
  // With no needed keys the resolver accepts a container that has no baseDataSoArray.
  RegisterContainer<MonetizationDataSo>(kinds, "MonetizationDataSo", {});
  kinds.AddCheck(&CheckSaveFilesDistinct);
  // A signal with no fields of its own: {"kind": "GameEvent", "name": "WaveAnnounced"}.
  kinds.Register<GameEvent>("GameEvent", [](const std::string& name, const AssetReader&) {
    return std::make_unique<GameEvent>(name);
  });
}

// The order of these calls sets the order of the kind names in error messages and the order in
// which the checks run.
ContentKinds StandardContentKinds() {
  ContentKinds kinds;
  RegisterDataKinds(kinds);
  RegisterCatalogueKinds(kinds);
  RegisterLevelKinds(kinds);
  RegisterUnitActionKinds(kinds);
  RegisterSupplyKinds(kinds);
  RegisterTimedEventKinds(kinds);
  RegisterDefenseKinds(kinds);
  return kinds;
}

}  // namespace mk
