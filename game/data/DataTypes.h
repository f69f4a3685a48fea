// Keys under which a container finds a value: the value asset must be named
// exactly after its member ("Score", "Level", ...).
#pragma once

#include <string_view>

namespace mk {

enum class DataTypes {
  Score = 0,
  HighScore = 1,
  Music = 10,
  Sfx = 11,
  Haptic = 12,
  Analytics = 13,
  Star = 20,
  Coin = 21,
  Level = 30,
  FakeLevel = 31,
  LevelName = 32,
};

// The member's name, the lookup key; "" for a number that names no member.
constexpr std::string_view DataTypeName(DataTypes type) {
  switch (type) {
    case DataTypes::Score:
      return "Score";
    case DataTypes::HighScore:
      return "HighScore";
    case DataTypes::Music:
      return "Music";
    case DataTypes::Sfx:
      return "Sfx";
    case DataTypes::Haptic:
      return "Haptic";
    case DataTypes::Analytics:
      return "Analytics";
    case DataTypes::Star:
      return "Star";
    case DataTypes::Coin:
      return "Coin";
    case DataTypes::Level:
      return "Level";
    case DataTypes::FakeLevel:
      return "FakeLevel";
    case DataTypes::LevelName:
      return "LevelName";
  }
  return "";
}

}  // namespace mk
