// A level's grid as content: a readable map, top row first (the far row),
// one space-separated code per cell, each code from the legend:
//   "grid": {"width": 3, "height": 2, "unitPack": "UnitPack", "editorData": "GridEditor",
//            "legend": {".": {"state": "Empty"}, "c": {"state": "Cell", "cells": ["Crate"]}},
//            "rows": ["c . c", ". . ."]}
// It becomes one InitialGridBoard per position, row-major from z = 0 upward.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/content/AssetReader.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/level/LevelSO.h"

namespace mk {

// Work that needs every reference of every file resolved (packs fill their lists in their own
// resolvers, in file order); run as a check once all resolvers are done.
using DeferredSteps = std::shared_ptr<std::vector<std::function<void()>>>;

// The pack named by `key`, required unless `optional`; once packs are filled, every entry must be of `kind`.
const PrefabDataPackSO* ReadPack(const DeferredSteps& later, const AssetReader& fields, std::string_view key,
                                 PrefabDataTypes kind, bool optional = false);
// The level's grid settings and designed boards from `grid`; pack checks and ids are added to `later`.
void ReadGridMap(const DeferredSteps& later, LevelSO& level, const AssetReader& grid);

}  // namespace mk
