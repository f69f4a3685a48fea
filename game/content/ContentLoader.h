// Loads a content folder into an asset database: every *.json file under it,
// in sorted path order, each holding one asset object or an array of them:
//   {"kind": "DataSO", "name": "Coin", "dataValueTypes": "Int", "parameters": {"Value": "0"}}
// Every asset is created first, then every by-name reference is resolved, so
// files may refer to each other in any order. All errors are collected.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/AssetDatabase.h"
#include "game/content/ContentErrors.h"
#include "game/content/ContentKinds.h"

namespace mk {

struct ContentLoadReport {
  int assets = 0;
  int files = 0;
  ContentErrors errors;

  bool Ok() const { return errors.Empty(); }
};

// Loads `folder` into `db` with `kinds`. On errors `db` may hold part of the content.
ContentLoadReport LoadContent(const std::filesystem::path& folder, const ContentKinds& kinds,
                              AssetDatabase& db);

}  // namespace mk
