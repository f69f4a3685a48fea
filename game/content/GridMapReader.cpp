/*
 * Builds a level's starting board from a legend of short codes and rows of text, in two stages.
 * ReadGridMap fills the board settings and one record per cell at once, then queues the work that
 * needs filled packs. The queued steps check what the packs hold, give cells without a shelter the
 * default one and write the id form. The legend and the list of codes are shared with the last
 * step, since the cell records do not keep where each name was written or whether a code named a
 * shelter.
 */
#include "game/content/GridMapReader.h"

#include <algorithm>
#include <map>
#include <string>

namespace mk {
namespace {

// Tries the values from 0 up to kGridStateCount, so a state is readable by name only if its number
// lies in that range.
std::optional<GridState> GridStateFromName(std::string_view name) {
  for (int i = 0; i < kGridStateCount; ++i)
    if (GridStateName(static_cast<GridState>(i)) == name) return static_cast<GridState>(i);
  return std::nullopt;
}

// [x, y] of numbers above 0.
eng::Vec2 ReadSize(const AssetReader& fields, std::string_view key, eng::Vec2 fallback) {
  const eng::Json* raw = fields.Raw(key);
  if (!raw) return fallback;
  if (!raw->is_array() || raw->size() != 2 || !(*raw)[0].is_number() || !(*raw)[1].is_number()) {
    fields.Error(key, "expected [x, y] of numbers, got " + DescribeJson(*raw));
    return fallback;
  }
  const eng::Vec2 size{(*raw)[0].get<float>(), (*raw)[1].get<float>()};
  // A size that fails here is replaced as a whole: [2, 0] gives the fallback for both sides, not 2
  // with a fallback height.
  if (size.x <= 0 || size.y <= 0) {
    fields.Error(key, "both sides must be above 0");
    return fallback;
  }
  return size;
}

// One legend code: the content every cell written with it starts with, and where each name was written.
struct LegendEntry {
  GridState state = GridState::Empty;
  const PrefabData* shelter = nullptr;  // none: the editor data's first shelter
  std::vector<const PrefabData*> cells, units;
  std::vector<std::string> cellPaths, unitPaths;
  std::string shelterPath;
};

// The entries the array `key` names, each of one of `kinds`.
void ReadEntries(const AssetReader& e, std::string_view key, std::initializer_list<PrefabDataTypes> kinds,
                 const char* kindText, std::vector<const PrefabData*>& out, std::vector<std::string>& paths) {
  // out and paths grow together, and only for entries that pass, so index i in one always belongs
  // to index i in the other. FinishGrid relies on this to place its errors.
  e.Strings(key, [&](const std::string& name, const std::string& path) {
    const PrefabData* entry = e.Resolve<PrefabData>(name, path, "catalogue entry");
    if (!entry) return;
    bool fits = false;
    // The kind is compared by the entry's own prefabDataType, because all catalogue entries are
    // looked up through the same base type.
    for (PrefabDataTypes k : kinds) fits = fits || entry->prefabDataType == k;
    if (!fits)
      return e.ErrorAt(path, "'" + name + "' is a " + std::string(PrefabDataTypeName(entry->prefabDataType)) +
                                 " entry; " + std::string(key) + " takes " + kindText);
    out.push_back(entry);
    paths.push_back(path);
  });
}

// Runs while the reader's level is being resolved, so names can be looked up, but pack membership
// is left to FinishGrid.
LegendEntry ReadLegendEntry(const AssetReader& e) {
  LegendEntry out;
  out.state = e.Enum("state", GridState::Empty, &GridStateFromName, "Close, Empty, Cell, Unit, Null");
  if (!e.Has("state")) e.Error("missing 'state'; one of Close, Empty, Cell, Unit, Null");
  ReadEntries(e, "cells", {PrefabDataTypes::Cell}, "Cell entries", out.cells, out.cellPaths);
  ReadEntries(e, "units", {PrefabDataTypes::Unit, PrefabDataTypes::Boaster}, "Unit or Boaster entries",
              out.units, out.unitPaths);
  if (e.Has("shelter")) {
    out.shelter = e.Ref<PrefabData>("shelter", "catalogue entry");
    out.shelterPath = e.PathOf("shelter");
    if (out.shelter && out.shelter->prefabDataType != PrefabDataTypes::Shelter) {
      e.Error("shelter", "'" + out.shelter->Name() + "' is not a Shelter entry");
      // Cleared so that the cells fall back to the default shelter and no second error about the
      // pack follows.
      out.shelter = nullptr;
    }
  }
  // Only an absent field is reported here. A list that was written but gave no usable entry has
  // had its errors from ReadEntries.
  if (out.state == GridState::Cell && out.cells.empty() && !e.Has("cells"))
    e.Error("a Cell code needs 'cells': the blocks covering it, bottom first");
  if (out.state == GridState::Unit && out.units.empty() && !e.Has("units"))
    e.Error("a Unit code needs 'units': the unit standing on it first");
  e.Finish();
  return out;
}

// Once packs are filled: every name must be in the pack its id indexes (so a saved board finds it
// again), cells without a shelter take the editor's first, and the id form is written.
void FinishGrid(LevelSO& level, const AssetReader& g, const std::map<std::string, LegendEntry>& legend,
                const std::vector<const LegendEntry*>& codes) {
  GridSettings& grid = level.gridSettings;
  const GridEditorDataSO* editor = grid.editorDataSO;
  // Reports an entry that has no pack or is not in it. The field text names the setting to
  // correct, since the pack may come from the grid or from the editor data.
  auto inPack = [&](const PrefabDataPackSO* pack, const char* field, const PrefabData* entry,
                    const std::string& path) {
    if (!pack)
      g.ErrorAt(path, "'" + entry->Name() + "' needs a pack to be saved in; set the " + field);
    else if (pack->IndexOf(entry) < 0)
      g.ErrorAt(path, "'" + entry->Name() + "' is not in the pack '" + pack->Name() +
                          "'; a saved board could not find it again");
  };
  // The editor data may be null after a failed reference. Every pack taken from it is then null
  // too, and inPack reports each name that needed one.
  const PrefabDataPackSO* shelters = editor ? editor->cellShelters : nullptr;
  // Goes through the legend and not the cells, so a bad name is reported once even if its code
  // fills fifty cells. Codes that no row uses are checked as well.
  for (const auto& [code, e] : legend) {
    if (e.shelter) inPack(shelters, "editor data's cellShelters", e.shelter, e.shelterPath);
    for (std::size_t i = 0; i < e.cells.size(); ++i)
      inPack(editor ? editor->cellStatePack : nullptr, "editor data's cellStatePack", e.cells[i],
             e.cellPaths[i]);
    for (std::size_t i = 0; i < e.units.size(); ++i) {
      // Boosters and units stand in one list but are saved through different packs: boosters in
      // the editor data's, units in the grid's own.
      const bool booster = e.units[i]->prefabDataType == PrefabDataTypes::Boaster;
      inPack(booster ? (editor ? editor->boasterPack : nullptr) : grid.unitPack,
             booster ? "editor data's boasterPack" : "grid's unitPack", e.units[i], e.unitPaths[i]);
    }
  }
  const PrefabData* firstShelter = shelters ? shelters->At(0) : nullptr;
  bool shelterMissing = false;
  for (std::size_t i = 0; i < grid.initialGridBoards.size(); ++i) {
    InitialGridBoard& cell = grid.initialGridBoards[i];
    // Tests the code and not the cell, whose own shelter was copied from that code.
    if (!codes[i]->shelter) cell.cellShelter = firstShelter;
    shelterMissing = shelterMissing || !cell.cellShelter;
    InitialGridBoardData& ids = cell.initialGridBoardData;
    // By its place in the shelter pack: the id lookup answers 0 for every shelter, which would
    // bring a resumed cell back on the first shelter.
    ids.cellShelterId = shelters ? std::max(0, shelters->IndexOf(cell.cellShelter)) : 0;
    // The first number tells the two packs apart and the second is the id within the pack: a
    // booster with id 2 becomes (1, 2, 0), a unit with id 2 becomes (0, 2, 0). The order of the
    // list is kept.
    for (const PrefabData* u : cell.units) {
      const bool booster = u->prefabDataType == PrefabDataTypes::Boaster;
      ids.unitIds.emplace_back(booster ? 1.f : 0.f, static_cast<float>(grid.FindIds(u->prefabDataType, u)),
                               0.f);
    }
    for (const PrefabData* b : cell.cells)
      ids.cellIds.emplace_back(0.f, static_cast<float>(grid.FindIds(PrefabDataTypes::Cell, b)), 0.f);
  }
  // Reported once for the whole board, and not at all without editor data, since that has an error
  // of its own.
  if (shelterMissing && editor)
    g.Error("editorData", "'" + editor->Name() + "' has no shelter for the cells whose code names none");
}

}  // namespace

// Returns the pack at once but checks its entries in a queued step, because its list may still be
// empty at this point. An absent field is an error unless it is optional.
const PrefabDataPackSO* ReadPack(const DeferredSteps& later, const AssetReader& fields, std::string_view key,
                                 PrefabDataTypes kind, bool optional) {
  const PrefabDataPackSO* pack = fields.Ref<PrefabDataPackSO>(key, "pack");
  if (!pack && !optional && !fields.Has(key)) fields.Error("missing '" + std::string(key) + "'; name a pack");
  if (!pack) return pack;
  // The reader is captured by value, so the step can still report after the caller's reader is
  // gone.
  later->push_back([pack, fields, path = fields.PathOf(key), kind] {
    for (std::size_t i = 0; i < pack->pDataList.size(); ++i)
      if (pack->pDataList[i]->prefabDataType != kind)
        fields.ErrorAt(path, "'" + pack->Name() + "' holds '" + pack->pDataList[i]->Name() + "' at [" +
                                 std::to_string(i) + "], which is not a " +
                                 std::string(PrefabDataTypeName(kind)) + " entry");
  });
  return pack;
}

// Must run while references are being resolved, and the steps it queues must run after every pack
// is filled. After most errors it carries on, so one load shows as many mistakes as possible.
void ReadGridMap(const DeferredSteps& later, LevelSO& level, const AssetReader& g) {
  GridSettings& grid = level.gridSettings;
  BoardSettings& board = grid.boardSettings;
  board.gridWidth = g.Int("width", 0);
  board.gridHeight = g.Int("height", 0);
  // Absent and too small are told apart only in the message, as both read as less than 1.
  for (const char* key : {"width", "height"})
    if (g.Int(key, 0) < 1) g.Error(key, g.Has(key) ? "must be 1 or more" : "missing; the board's size");
  board.gridCellSize = ReadSize(g, "cellSize", board.gridCellSize);
  board.shelterSize = ReadSize(g, "shelterSize", board.shelterSize);
  board.equalWidth = g.Bool("equalWidth", false);
  // A width of 4 gets the advice to write 5.
  if (board.equalWidth && board.gridWidth % 2 == 0)
    g.Error("width", "equalWidth keeps the width odd; write " + std::to_string(board.gridWidth + 1));
  grid.unitPack = ReadPack(later, g, "unitPack", PrefabDataTypes::Unit);
  grid.editorDataSO = g.Ref<GridEditorDataSO>("editorData", "grid editor data");
  if (!g.Has("editorData")) g.Error("missing 'editorData'; name the GridEditorDataSO");

  // Rows keep pointers to the entries. A std::map does not move its elements when others are
  // added, and the shared pointer keeps them alive for the queued step.
  auto legend = std::make_shared<std::map<std::string, LegendEntry>>();
  if (auto l = g.Object("legend")) {
    for (const auto& item : g.Raw("legend")->items()) {
      const std::string& code = item.key();
      // Keys that begin with two slashes serve as notes and define no code.
      if (code.starts_with("//")) continue;
      // Rows are split at spaces, so a code holding one could never be matched. The entry is still
      // read, which brings out its other mistakes.
      if (code.empty() || code.find(' ') != std::string::npos)
        l->Error(code, "a code is one word without spaces");
      if (auto e = l->Object(code)) legend->emplace(code, ReadLegendEntry(*e));
    }
  } else if (!g.Has("legend")) {
    g.Error("missing 'legend'; map each code of the rows to a cell");
  }

  std::vector<std::vector<const LegendEntry*>> rows;  // as written: top row first
  g.Strings("rows", [&](const std::string& text, const std::string& path) {
    std::vector<const LegendEntry*>& row = rows.emplace_back();
    std::size_t at = 0;
    // Runs of spaces count as one gap, so columns can be lined up. In "A  B" the first code ends
    // at 1, the next starts at 3, and its end is cut to the text's length, 4.
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      const std::string code = text.substr(at, end - at);
      auto it = legend->find(code);
      if (it == legend->end())
        g.ErrorAt(path + "[" + std::to_string(row.size()) + "]", "no legend code '" + code + "'");
      // An unknown code still takes its column as null; otherwise the codes after it would shift
      // left and the row would seem too short.
      row.push_back(it == legend->end() ? nullptr : &it->second);
      at = end;
    }
    if (static_cast<int>(row.size()) != board.gridWidth && board.gridWidth > 0)
      g.ErrorAt(path, std::to_string(row.size()) + " codes; the width is " + std::to_string(board.gridWidth));
  });
  if (!g.Has("rows")) return g.Error("missing 'rows'; one line of codes per row, top row first");
  // Leaving here matters: the loop below indexes rows by the height and would run past the end if
  // there were fewer.
  if (static_cast<int>(rows.size()) != board.gridHeight && board.gridHeight > 0)
    return g.Error("rows",
                   std::to_string(rows.size()) + " rows; the height is " + std::to_string(board.gridHeight));

  auto codes = std::make_shared<std::vector<const LegendEntry*>>();  // each record's code
  const int firstColumn = board.GetStartValue();
  for (int z = 0; z < board.gridHeight; ++z) {
    // Rows are written from the top but z counts from the bottom. With a height of 3, z 0 reads
    // rows[2] and z 2 reads rows[0].
    const auto& row = rows[static_cast<std::size_t>(board.gridHeight - 1 - z)];
    // Stops at the shorter of row and width, so a row of the wrong length, already reported,
    // yields only cells that lie on the board.
    for (std::size_t c = 0; c < row.size() && static_cast<int>(c) < board.gridWidth; ++c) {
      if (!row[c]) continue;
      const LegendEntry& e = *row[c];
      InitialGridBoard& cell = grid.initialGridBoards.emplace_back();
      cell.gridState = e.state;
      // Columns count from the board's start value, not from 0: with a start of -2, the third code
      // lands at x 0.
      cell.x = firstColumn + static_cast<int>(c);
      cell.z = z;
      cell.cellShelter = e.shelter;
      cell.cells = e.cells;
      cell.units = e.units;
      cell.initialGridBoardData.gridStateId = static_cast<std::int32_t>(e.state);
      cell.initialGridBoardData.x = cell.x;
      cell.initialGridBoardData.z = cell.z;
      // Added once for each record and skipped along with it, so (*codes)[i] is the code of
      // initialGridBoards[i]. FinishGrid depends on the two staying in step.
      codes->push_back(&e);
    }
  }
  // The level is captured by reference and must still exist when the step runs; the reader is
  // copied, and the legend and codes are kept alive by their shared pointers.
  later->push_back([&level, g, legend, codes] { FinishGrid(level, g, *legend, *codes); });
}

}  // namespace mk
