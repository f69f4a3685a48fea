// A level's numbers. The level builder keeps a copy, so edits to the asset
// never reach a running level.
#pragma once

#include <cstdint>
#include <string>

namespace mk {

struct LevelSettings {
  bool isHaveTimer = false;
  std::int32_t extraPlayTimeSecond = 0;     // added to the countdown
  std::int32_t closeMergedGridPercent = 0;  // a last-level merge's cell closes
  std::int32_t closeCellPercent = 0;        // an opening covered neighbour closes instead
  std::int32_t unitSpawnPercent = 0;        // an opening covered cell gets a unit
  std::string gameScene;                    // scene after a win; empty: reload this one
};

}  // namespace mk
