// A board drawn as text for the plain rule tests: nothing but the rules' view,
// no engine, no scene. The legend is the one the rule and merge tests use:
//   TextBoard board({"c  .  #",      top row (highest z) first; codes:
//                    "C  P  cc"});   . Empty  # Close  - Null  c/cc/ccc Cell with 1-3 crates (hidden: Chick)
//                                    C Chick  H Hen  R Rooster (last level)  P Pail  B Bomb
// Columns are centred on x = 0 as on a real board (width 3: -1, 0, 1).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/data/UnitData.h"
#include "game/rules/BoardView.h"
#include "game/rules/Chance.h"

namespace mk::test {

// The farm line chick -> hen -> rooster, a pail and a bomb, shared by every text board.
struct TextKinds {
  TextKinds() {
    chick.evolutionPrefabData = &hen;
    hen.evolutionPrefabData = &rooster;
  }
  UnitData chick{"Chick"}, hen{"Hen"}, rooster{"Rooster"}, pail{"Pail"}, bomb{"Bomb"};
};
inline const TextKinds& Kinds() {
  static const TextKinds kinds;
  return kinds;
}

class TextBoard final : public rules::BoardView {
 public:
  explicit TextBoard(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r) {
      std::istringstream in(rows[static_cast<std::size_t>(r)]);
      std::vector<std::string> codes;
      for (std::string code; in >> code;) codes.push_back(code);
      const int start = -static_cast<int>(codes.size()) / 2;
      for (std::size_t c = 0; c < codes.size(); ++c)
        _cells[{start + static_cast<int>(c), height - 1 - r}] = Parse(codes[c]);
    }
  }

  // As a saved board whose unit ids were emptied: nothing comes up when the cell opens.
  void LoseHiddenUnit(GridPosition p) { _cells.at(p).hidden = nullptr; }

  bool HasCell(GridPosition p) const override { return _cells.contains(p); }
  GridState StateAt(GridPosition p) const override { return Find(p).state; }
  int BlockCountAt(GridPosition p) const override { return Find(p).blocks; }
  const UnitData* FirstUnitKindAt(GridPosition p) const override { return Find(p).unit; }
  const PrefabData* HiddenKindAt(GridPosition p) const override { return Find(p).hidden; }

 private:
  struct Cell {
    GridState state = GridState::Null;
    int blocks = 0;
    const UnitData* unit = nullptr;
    const PrefabData* hidden = nullptr;
  };

  static Cell Parse(const std::string& code) {
    const TextKinds& k = Kinds();
    if (code == ".") return {GridState::Empty};
    if (code == "#") return {GridState::Close};
    if (code == "-") return {GridState::Null};
    if (code[0] == 'c') return {GridState::Cell, static_cast<int>(code.size()), nullptr, &k.chick};
    const UnitData* unit = code == "C"   ? &k.chick
                           : code == "H" ? &k.hen
                           : code == "R" ? &k.rooster
                           : code == "P" ? &k.pail
                           : code == "B" ? &k.bomb
                                         : nullptr;
    EXPECT_NE(unit, nullptr) << "no legend code '" << code << "'";
    return {GridState::Unit, 0, unit, unit};  // a unit cell's design entry is its unit
  }
  Cell Find(GridPosition p) const {
    auto it = _cells.find(p);
    return it == _cells.end() ? Cell{} : it->second;
  }

  struct Less {
    bool operator()(GridPosition a, GridPosition b) const { return a.x != b.x ? a.x < b.x : a.z < b.z; }
  };
  std::map<GridPosition, Cell, Less> _cells;
};

// Scripted chances: each draw takes the next number (100 once the script runs out) and is counted.
class Draws {
 public:
  Draws(std::initializer_list<float> numbers = {}) : _numbers(numbers) {}
  rules::PercentDraw Source() {
    return [this] {
      ++_count;
      if (_numbers.empty()) return 100.f;
      const float n = _numbers.front();
      _numbers.pop_front();
      return n;
    };
  }
  int Count() const { return _count; }

 private:
  std::deque<float> _numbers;
  int _count = 0;
};

}  // namespace mk::test
