/*
 * Turns a scenario's JSON into a Scenario of typed steps and gives up at the first field that is
 * wrong. ParseScenario and LoadScenario lead to ReadScenario, which checks the top-level fields
 * and then hands a step to ReadExpect or ReadAction. Those pull fields through a Reader, and the
 * Readers of one parse share a single error text owned by ReadScenario, so the first message
 * survives to the end. Names of levels and data values stay as text for the runner to look up.
 */
#include "game/automation/Scenario.h"

#include <array>

#include "engine/io/Files.h"
#include "game/automation/ScreenNames.h"

namespace mk {
namespace {

// Reads fields of one object, keeping the first error with its JSON path.
class Reader {
 public:
  Reader(const eng::Json& json, std::string path, std::string& error)
      : _json(json), _path(std::move(path)), _error(error) {}

  // True for a key that holds null too, so a null reaches the type checks and is refused instead
  // of counting as left out.
  bool Has(const char* key) const { return _json.contains(key); }
  std::string Path(const char* key) const {
    const std::string shown = eng::Shortened(key);
    return _path.empty() ? shown : _path + "." + shown;
  }
  // Returns false whatever happens, so a caller can report and leave in one statement. A later
  // error does not replace an earlier one.
  bool Fail(const std::string& where, const std::string& what) {
    if (_error.empty()) _error = where + ": " + what;
    return false;
  }
  static std::string Got(const eng::Json& v) { return "got " + Shown(v); }
  // A value as messages show it: as JSON writes it, a long one cut short.
  static std::string Shown(const eng::Json& v) { return eng::Shortened(eng::DumpCompact(v)); }

  // A key left out when not required succeeds and leaves `out` as it was. A key that is there must
  // hold a non-empty text even when optional, so callers may read an empty `out` as not given.
  bool String(const char* key, std::string& out, bool required = true) {
    if (!Has(key)) return !required || Fail(Path(key), "missing");
    const eng::Json& v = _json[key];
    if (!v.is_string() || v.get<std::string>().empty()) return Fail(Path(key), "expected a text, " + Got(v));
    out = v.get<std::string>();
    return true;
  }
  // `out` keeps its value when an optional key is missing, so the caller sets the default first,
  // as drag does. The upper limit is ten hours.
  bool Seconds(const char* key, float& out, bool required) {
    if (!Has(key)) return !required || Fail(Path(key), "missing");
    const eng::Json& v = _json[key];
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 36000)
      return Fail(Path(key), "expected seconds from 0 to 36000, " + Got(v));
    out = v.get<float>();
    return true;
  }
  bool Place(const char* key, BoardPlace& out) {
    std::string text;
    if (!String(key, text)) return false;
    std::string why;
    const auto place = BoardPlace::Parse(text, why);
    if (!place) return Fail(Path(key), why);
    out = *place;
    return true;
  }
  // A whole number of 0 or more, when present.
  bool Count(const char* key, std::optional<int>& out) {
    if (!Has(key)) return true;
    const eng::Json& v = _json[key];
    // The range is tested as long long before the value is read as an int, so 5000000000 is
    // refused and not narrowed to some smaller number.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000)
      return Fail(Path(key), "expected a whole number of 0 or more, " + Got(v));
    out = v.get<int>();
    return true;
  }
  bool Bool(const char* key, bool& out) {
    if (!Has(key)) return true;
    if (!_json[key].is_boolean()) return Fail(Path(key), "expected true or false, " + Got(_json[key]));
    out = _json[key].get<bool>();
    return true;
  }
  // Every key is one of `known`.
  bool OnlyKeys(std::initializer_list<const char*> known) {
    // A misspelt optional field would otherwise be dropped in silence: with "totalvalue" beside
    // "value", the check would pass without looking at the total.
    for (const auto& [key, v] : _json.items()) {
      bool found = false;
      for (const char* k : known) found |= key == k;
      if (!found) return Fail(Path(key.c_str()), "unknown field");
    }
    return true;
  }
  // Look with Has first: on a const object the JSON library does not define reading a key that is
  // missing.
  const eng::Json& operator[](const char* key) const { return _json[key]; }

 private:
  const eng::Json& _json;
  std::string _path;
  std::string& _error;
};

std::optional<GridState> StateByName(const std::string& name) {
  for (int i = 0; i < kGridStateCount; ++i)
    if (GridStateName(static_cast<GridState>(i)) == name) return static_cast<GridState>(i);
  return std::nullopt;
}

// The runner compares data values as text, so a whole number becomes its decimal text: 250 and
// "250" mean the same. A fraction such as 1.5 must be written as a text. Unlike Reader::String,
// this accepts an empty text, to expect an empty value.
bool ReadValueText(Reader& r, const char* key, std::optional<std::string>& out) {
  if (!r.Has(key)) return true;
  const eng::Json& v = r[key];
  if (v.is_string())
    out = v.get<std::string>();
  else if (v.is_number_integer())
    out = std::to_string(v.get<long long>());
  else
    return r.Fail(r.Path(key), "expected a text or a whole number, " + Reader::Got(v));
  return true;
}

// "X,Z" in whole numbers; "-" too when `allowNone` (a unit that has no cell).
std::optional<std::optional<GridPosition>> CellOf(const std::string& text, bool allowNone) {
  // Two layers of optional: the outer one is empty for a text that can't be read, the inner one
  // for a valid "-". Returning nullopt here would turn "-" into an error.
  if (allowNone && text == "-") return std::optional<GridPosition>{};
  std::string why;
  // Borrows the place parser by adding the word it expects, so "2,5" is read as "cell 2,5". The
  // reason in `why` is dropped, since ReadCells writes its own message.
  const auto place = BoardPlace::Parse("cell " + text, why);
  if (!place) return std::nullopt;
  return std::optional(GridPosition{static_cast<int>(place->values.x), static_cast<int>(place->values.y)});
}

// `out` stays unset when the key is missing but holds an empty list for [], and the runner tells
// these apart: no check of the units, or a check that there are none. It is written only after the
// whole list has passed.
bool ReadNames(Reader& r, const char* key, std::optional<std::vector<std::string>>& out, const char* what) {
  if (!r.Has(key)) return true;
  const eng::Json& list = r[key];
  bool ok = list.is_array();
  for (std::size_t i = 0; ok && i < list.size(); ++i) ok = list[i].is_string();
  if (!ok) return r.Fail(r.Path(key), std::string("expected a list of ") + what + ", " + Reader::Got(list));
  std::vector<std::string> names;
  for (const auto& n : list) names.push_back(n.get<std::string>());
  out = names;
  return true;
}

bool ReadCells(Reader& r, ScenarioStep& step, bool allowNone) {
  if (!r.Has("cells")) return r.Fail(r.Path("cells"), "missing");
  std::optional<std::vector<std::string>> texts;
  if (!ReadNames(r, "cells", texts, "cells \"X,Z\"")) return false;
  for (std::size_t i = 0; i < texts->size(); ++i) {
    const auto cell = CellOf((*texts)[i], allowNone);
    if (!cell)
      return r.Fail(r.Path("cells") + "[" + std::to_string(i) + "]",
                    std::string("expected X,Z in whole numbers") + (allowNone ? " or -" : "") + ", " +
                        Reader::Got((*texts)[i]));
    step.cells.push_back(*cell);
  }
  return true;
}

// Fills the fields that one kind of check uses and leaves the others at their defaults. The
// "expect " put before the kind is what RunScenario looks for to tell a check from an action.
bool ReadExpect(Reader& r, const std::string& what, ScenarioStep& step) {
  step.kind = "expect " + what;
  if (what == "cell") {
    if (!r.OnlyKeys({"expect", "at", "state", "units", "blocks"})) return false;
    std::string at, why;
    if (!r.String("at", at)) return false;
    const auto place = BoardPlace::Parse("cell " + at, why);
    if (!place) return r.Fail(r.Path("at"), "expected X,Z in whole numbers, " + Reader::Got(at));
    step.cell = {static_cast<int>(place->values.x), static_cast<int>(place->values.y)};
    std::string state;
    if (!r.String("state", state, false)) return false;
    // The assignment sits inside the condition: a given name is looked up and stored, and an
    // unknown one leaves `step.state` empty and fails.
    if (!state.empty() && !(step.state = StateByName(state)))
      return r.Fail(r.Path("state"), "expected Close, Empty, Cell, Unit or Null, " + Reader::Got(state));
    if (!ReadNames(r, "units", step.units, "unit kind names")) return false;
    if (r.Has("blocks")) {
      const eng::Json& n = r["blocks"];
      if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 100)
        return r.Fail(r.Path("blocks"), "expected a whole number of blocks, 0 to 100, " + Reader::Got(n));
      step.blocks = n.get<int>();
    }
    // Without this, a step with just "at" would check only that the cell exists. An empty units
    // list counts as given.
    if (!step.state && !step.units && !step.blocks)
      return r.Fail(r.Path("state"), "a cell check needs state, units or blocks");
    return true;
  }
  if (what == "data") {
    if (!r.OnlyKeys({"expect", "name", "value", "totalValue"})) return false;
    if (!r.String("name", step.text) || !ReadValueText(r, "value", step.value) ||
        !ReadValueText(r, "totalValue", step.totalValue))
      return false;
    if (!step.value && !step.totalValue)
      return r.Fail(r.Path("value"), "a data check needs value, totalValue or both");
    return true;
  }
  if (what == "screen") {
    if (!r.OnlyKeys({"expect", "name", "open"})) return false;
    std::string name;
    // `step.yes` starts as true, so leaving out "open" expects an open screen and false expects a
    // closed one.
    if (!r.String("name", name) || !r.Bool("open", step.yes)) return false;
    const auto screen = ScreenByName(name);
    if (!screen)
      return r.Fail(r.Path("name"),
                    "no screen called " + Reader::Shown(name) + " (screens: " + ScreenNameList() + ")");
    step.screen = *screen;
    return true;
  }
  if (what == "log") {
    if (!r.OnlyKeys({"expect", "line", "seen"})) return false;
    return r.String("line", step.text) && r.Bool("seen", step.yes);
  }
  if (what == "level") {
    if (!r.OnlyKeys({"expect", "is"})) return false;
    std::string is;
    if (!r.String("is", is)) return false;
    if (is == "complete")
      step.outcome = LevelOutcome::Complete;
    else if (is == "failed")
      step.outcome = LevelOutcome::Failed;
    else if (is == "playing")
      step.outcome = LevelOutcome::Playing;
    else
      return r.Fail(r.Path("is"), "expected complete, failed or playing, " + Reader::Got(is));
    return true;
  }
  if (what == "wave") {
    if (!r.OnlyKeys({"expect", "id", "baseHealth", "enemiesAlive"})) return false;
    if (!r.Count("id", step.waveId) || !r.Count("baseHealth", step.baseHealth) ||
        !r.Count("enemiesAlive", step.enemiesAlive))
      return false;
    if (!step.waveId && !step.baseHealth && !step.enemiesAlive)
      return r.Fail(r.Path("id"), "a wave check needs id, baseHealth, enemiesAlive or more of them");
    return true;
  }
  if (what == "boosterHits") {
    if (!r.OnlyKeys({"expect", "cells", "booster"})) return false;
    // "-" is refused here, so every cell of a boosterHits step holds a position. CheckBoosterHits
    // relies on that when it sorts them.
    return ReadCells(r, step, false) && r.String("booster", step.booster, false);
  }
  if (what == "packCells") {
    if (!r.OnlyKeys({"expect", "cells", "units"})) return false;
    // "-" is allowed here because a refused unit has no cell, yet must keep its slot in the pack's
    // order.
    return ReadCells(r, step, true) && ReadNames(r, "units", step.units, "unit kind names");
  }
  return r.Fail(r.Path("expect"),
                "expected cell, data, screen, log, level, wave, boosterHits or packCells, " + Reader::Got(what));
}

bool ReadAction(Reader& r, const std::string& kind, ScenarioStep& step) {
  step.kind = kind;
  if (kind == "level") {
    if (!r.OnlyKeys({"do", "level"})) return false;
    if (!r.Has("level")) return r.Fail(r.Path("level"), "missing");
    const eng::Json& v = r["level"];
    // A number sets `levelId` and a text sets `levelName`, so the text "12" is a name, not an id.
    // Whether the level exists is found out by RunScenario once the game has started.
    if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < 100000)
      step.levelId = v.get<int>();
    else if (v.is_string() && !v.get<std::string>().empty())
      step.levelName = v.get<std::string>();
    else
      return r.Fail(r.Path("level"), "expected a level name or an id of 0 or more, " + Reader::Got(v));
    return true;
  }
  if (kind == "wait") return r.OnlyKeys({"do", "seconds"}) && r.Seconds("seconds", step.seconds, true);
  if (kind == "press" || kind == "move" || kind == "release" || kind == "tap")
    return r.OnlyKeys({"do", "at"}) && r.Place("at", step.at);
  if (kind == "drag") {
    // Set before the read, since Seconds leaves this default alone when the key is missing.
    step.seconds = 0.5f;
    return r.OnlyKeys({"do", "from", "to", "seconds"}) && r.Place("from", step.at) &&
           r.Place("to", step.to) && r.Seconds("seconds", step.seconds, false);
  }
  if (kind == "debug") return r.OnlyKeys({"do", "option"}) && r.String("option", step.text);
  if (kind == "screenshot") return r.OnlyKeys({"do", "file"}) && r.String("file", step.text);
  if (kind == "restart") return r.OnlyKeys({"do"});
  return r.Fail(r.Path("do"),
                "expected level, wait, press, move, release, drag, tap, debug, screenshot or restart, " +
                    Reader::Got(kind));
}

}  // namespace

static eng::Result<Scenario> ReadScenario(const eng::Json& json, const std::string& source) {
  std::string error;
  auto failed = [&] { return eng::Fail(source + ": " + error, eng::ErrorKind::Invalid); };
  if (!json.is_object()) {
    error = "(top): expected an object with \"steps\"";
    return failed();
  }
  Scenario s;
  Reader top(json, "", error);
  // "//" is accepted and then ignored, which leaves room for a remark. Steps have no such key, so
  // there it is an unknown field.
  if (!top.OnlyKeys({"//", "name", "seed", "dataDir", "window", "saves", "steps"})) return failed();
  if (!top.String("name", s.name, false)) return failed();
  if (top.Has("seed")) {
    // The library parses a whole number without a minus sign as unsigned, so -1 and 1.5 are
    // refused while the full 64-bit range stays open to seeds.
    if (!json["seed"].is_number_unsigned()) {
      top.Fail("seed", "expected a whole number of 0 or more, " + Reader::Got(json["seed"]));
      return failed();
    }
    s.seed = json["seed"].get<std::uint64_t>();
  }
  std::string dataDir;
  if (!top.String("dataDir", dataDir, false)) return failed();
  if (!dataDir.empty()) s.dataDir = dataDir;
  if (top.Has("window")) {
    const eng::Json& w = json["window"];
    // The order of the tests matters: the shape and the types are settled before an element is
    // read as a number, so a wrong shape gives the message below and not an exception from the
    // JSON library.
    const bool ok = w.is_array() && w.size() == 2 && w[0].is_number_integer() && w[1].is_number_integer() &&
                    w[0].get<int>() >= 64 && w[1].get<int>() >= 64 && w[0].get<int>() <= 16384 &&
                    w[1].get<int>() <= 16384;
    if (!ok) {
      top.Fail("window", "expected [width, height] in pixels, each 64 to 16384, " + Reader::Got(w));
      return failed();
    }
    s.screenWidth = w[0].get<int>();
    s.screenHeight = w[1].get<int>();
  }
  if (top.Has("saves")) {
    if (!json["saves"].is_object()) {
      top.Fail("saves",
               "expected an object of save file names and their JSON, " + Reader::Got(json["saves"]));
      return failed();
    }
    for (const auto& [file, content] : json["saves"].items()) {
      if (!eng::IsSafeFileName(file) || !file.ends_with(".json")) {
        top.Fail("saves." + eng::Shortened(file), "expected a save file name such as \"Coin.json\"");
        return failed();
      }
      s.saves.emplace_back(file, content);
    }
  }
  // A missing list and one of the wrong type get different messages. A list with no steps passes.
  if (!top.Has("steps") || !json["steps"].is_array()) {
    top.Fail("steps",
             top.Has("steps") ? "expected a list of steps, " + Reader::Got(json["steps"]) : "missing");
    return failed();
  }
  const eng::Json& steps = json["steps"];
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string path = "steps[" + std::to_string(i) + "]";
    if (!steps[i].is_object()) {
      error = path + ": expected an object, " + Reader::Got(steps[i]);
      return failed();
    }
    Reader r(steps[i], path, error);
    ScenarioStep step;
    std::string kind;
    const bool isExpect = r.Has("expect");
    // Equal answers mean that both keys are there or neither is, and in both cases it is unclear
    // what the step is.
    if (isExpect == r.Has("do")) {
      r.Fail(path, "a step has either \"do\" or \"expect\"");
      return failed();
    }
    if (!r.String(isExpect ? "expect" : "do", kind)) return failed();
    if (!(isExpect ? ReadExpect(r, kind, step) : ReadAction(r, kind, step))) return failed();
    s.steps.push_back(std::move(step));
  }
  return s;
}

eng::Result<Scenario> ParseScenario(const eng::Json& json, const std::string& source) {
  return eng::ReadGuarded<Scenario>(source, [&] { return ReadScenario(json, source); });
}

// A file that can't be read is reported as Invalid, whatever kind of error ReadJsonFile gave. The
// file's path becomes the source named in later messages.
eng::Result<Scenario> LoadScenario(const std::filesystem::path& file) {
  auto json = eng::ReadJsonFile(file);
  if (!json) return eng::Fail(json.Error(), eng::ErrorKind::Invalid);
  return ParseScenario(json.Value(), file.string());
}

}  // namespace mk
