// A level mode, shared by many levels: which rule objects and actions a level
// gets, as object templates created in a fixed order when the level is built.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

struct Feature {
  ObjectTemplateRef featurePrefab;
  eng::Vec3 spawnPos{0.f};  // local position of the created object
};

class LevelSettingSO {
 public:
  explicit LevelSettingSO(std::string name) : _name(std::move(name)) {}
  LevelSettingSO(const LevelSettingSO&) = delete;
  LevelSettingSO& operator=(const LevelSettingSO&) = delete;
  const std::string& Name() const { return _name; }

  std::string featureInfo;               // a note for designers
  ObjectTemplateRef settingManagerPrefab;  // may be unset; else the others are created inside it
  bool insideParent = false;             // features inside the mode object, else inside "Level Elements"
  std::vector<Feature> features;
  ObjectTemplateRef outOfMoveControlPrefab;
  ObjectTemplateRef tutorialPrefab;  // only for tutorial levels
  ObjectTemplateRef unitDropRulesPrefab;
  ObjectTemplateRef highlightRulesPrefab;
  bool afterDropUnitCanMove = true;
  bool levelCompleteBoardDataClean = true;
  bool levelFailBoardDataClean = true;
  ObjectTemplateRef levelStartAction;
  ObjectTemplateRef levelCompleteAction;
  ObjectTemplateRef levelFailAction;

 private:
  std::string _name;
};

}  // namespace mk
