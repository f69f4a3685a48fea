// Building a level: the mode's objects in their order, the board from the
// design or from the saved board, and the goals handed over.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "game/content/AssetDatabase.h"
#include "game/data/TemplateRegistry.h"
#include "game/input/UnitAfterDropController.h"
#include "game/templates/LevelTemplates.h"

namespace mk {
namespace {

// Templates that note their own creation.
std::vector<std::string>& Built() {
  // One list shared by the template callbacks and the start action, so creation and play can be
  // compared in a single order. The fixture empties it before a test.
  static std::vector<std::string> built;
  return built;
}
// The registry is shared by all tests, so a name is registered once and later calls only return
// the reference. The callback keeps its own copy of the name and looks up Built() when it runs, so
// one registration serves every test. Nothing is created until the template is used.
ObjectTemplateRef Noting(const std::string& name) {
  if (!TemplateRegistry::Shared().Has(name))
    TemplateRegistry::Shared().Register(name, [name](const TemplateArgs&) {
      Built().push_back(name);
      return eng::CreateGameObject(name);
    });
  return {name};
}

// A start action that notes when it plays.
class NotingStart : public WorkAction {
 public:
  void ActionPlay() override {
    Built().push_back("Start played");
    ActionEnd();
  }
};

class LevelCreate : public test::LevelTest {
 protected:
  // settingManagerPrefab is left unset here, as it is optional; tests that want a manager set it
  // themselves.
  LevelCreate() {
    Built().clear();
    mode.unitDropRulesPrefab = Noting("Drop");
    mode.outOfMoveControlPrefab = Noting("OutOfMove");
    mode.highlightRulesPrefab = Noting("Highlight");
    mode.levelStartAction = Noting("Start");
    mode.levelCompleteAction = Noting("Complete");
    mode.levelFailAction = Noting("Fail");
    mode.tutorialPrefab = Noting("Tutorial");
    mode.features = {{Noting("FeatureA"), {1.f, 0.f, 2.f}}, {Noting("FeatureB"), {0.f, 3.f, 0.f}}};
  }
  // Searched for on each call, since building a level may replace what is found.
  eng::GameObject* Elements() const { return eng::FindGameObject(LevelSettingsManager::SpawnParentName); }
  // The named object must exist, as the result of the search is used unchecked. An object without
  // a parent gives an empty string.
  static std::string ParentOf(const std::string& name) {
    const eng::Transform* parent = eng::FindGameObject(name)->GetTransform().Parent();
    return parent ? parent->GetGameObject().Name() : "";
  }
};

TEST_F(LevelCreate, ModeObjectsComeInTheirOrderUnderTheirParents) {
  struct Case {
    bool managerSet, insideParent, tutorial;
  };
  // The cases cover a manager with features inside it, a manager with features outside it, and no
  // manager, where the builder's own object takes the manager's place as parent.
  for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, true}}) {
    SCOPED_TRACE(std::string(c.managerSet ? "manager" : "no manager") +
                 (c.insideParent ? ", inside" : ", outside") + (c.tutorial ? ", tutorial" : ""));
    Built().clear();
    mode.settingManagerPrefab = c.managerSet ? Noting("Manager") : ObjectTemplateRef{};
    mode.insideParent = c.insideParent;
    settings->Create(&mode, c.tutorial);

    // The order is manager, features, tutorial, then the six rule and action objects. The manager
    // has to come first because the later objects can be placed under it.
    std::vector<std::string> expected;
    if (c.managerSet) expected.push_back("Manager");
    expected.insert(expected.end(), {"FeatureA", "FeatureB"});
    if (c.tutorial) expected.push_back("Tutorial");
    expected.insert(expected.end(), {"Drop", "OutOfMove", "Highlight", "Start", "Complete", "Fail"});
    EXPECT_EQ(Built(), expected);

    const std::string parent = c.managerSet ? "Manager" : "Level Create Manager";
    if (c.managerSet) {
      EXPECT_EQ(ParentOf("Manager"), "Level Elements");
    }
    // insideParent moves only the features. The six objects checked below stay under the manager,
    // or the builder's object, in either case.
    EXPECT_EQ(ParentOf("FeatureA"), c.insideParent ? parent : "Level Elements");
    for (const char* name : {"Drop", "OutOfMove", "Highlight", "Start", "Complete", "Fail"})
      EXPECT_EQ(ParentOf(name), parent) << name;
    // A feature is placed at the offset given in the mode, while Drop sits at its parent's origin.
    EXPECT_EQ(eng::FindGameObject("FeatureB")->GetTransform().LocalPosition(), eng::Vec3(0.f, 3.f, 0.f));
    EXPECT_EQ(eng::FindGameObject("Drop")->GetTransform().LocalPosition(), eng::Vec3(0.f));

    // The next level's objects replace these; without a manager they sit on the builder's own object.
    for (const std::string& name : Built())
      if (eng::GameObject* go = eng::FindGameObject(name)) eng::DestroyImmediate(go);
  }
}

TEST_F(LevelCreate, APreviousLevelsElementsAreDestroyedAtOnce) {
  mode.settingManagerPrefab = Noting("Manager");
  // With the features outside the manager they are direct children of the elements object. The six
  // rule and action objects sit under the manager and are not counted, which gives 1 + 2 = 3.
  mode.insideParent = false;
  settings->Create(&mode, false);
  ASSERT_EQ(Elements()->GetTransform().ChildCount(), 3);  // the manager and two features
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
  // pointer would dangle.
  eng::Ref<eng::GameObject> oldManager = eng::FindGameObject("Manager");
  eng::Ref<eng::GameObject> oldFeature = eng::FindGameObject("FeatureA");

  // There is no engine tick between this call and the checks, so a destruction put off to the end
  // of the frame would leave 6 children instead of 3.
  settings->Create(&mode, false);
  EXPECT_FALSE(oldFeature) << "destroyed before the new ones are made";
  EXPECT_EQ(Elements()->GetTransform().ChildCount(), 3);
  EXPECT_FALSE(oldManager);
  EXPECT_NE(eng::FindGameObject("Manager"), nullptr);
}

TEST_F(LevelCreate, UnsetTemplatesAreLoggedWithModeAndFieldAndSkipped) {
  // Gaps are made in a rule, an action and a feature. The objects after a gap must still be built,
  // and a feature is reported by its index in the list.
  mode.highlightRulesPrefab = {};
  mode.levelFailAction = {};
  mode.features[1].featurePrefab = {};
  settings->Create(&mode, true);
  EXPECT_EQ(Built(),
            (std::vector<std::string>{"FeatureA", "Tutorial", "Drop", "OutOfMove", "Start", "Complete"}));
  EXPECT_TRUE(Logged("level mode 'MergeMode': highlightRulesPrefab is not set"));
  EXPECT_TRUE(Logged("level mode 'MergeMode': levelFailAction is not set"));
  EXPECT_TRUE(Logged("level mode 'MergeMode': features[1].featurePrefab is not set"));
  EXPECT_FALSE(Logged("settingManagerPrefab")) << "it may be unset";
}

TEST_F(LevelCreate, TheModeSetsTheAfterDropRule) {
  // Both values are tried in turn, so the check does not depend on the controller's default and
  // shows that a later level overrides an earlier one.
  mode.afterDropUnitCanMove = false;
  settings->Create(&mode, false);
  EXPECT_FALSE(UnitAfterDropController::Instance()->afterUnitDropCanMove);
  mode.afterDropUnitCanMove = true;
  settings->Create(&mode, false);
  EXPECT_TRUE(UnitAfterDropController::Instance()->afterUnitDropCanMove);
}

TEST_F(LevelCreate, AnUnsetLevelLogsBugAndBuildsNothing) {
  // The whole log is compared, so a null level must give this one line and leave the static level
  // unset.
  builder->CreateLevel(nullptr);
  EXPECT_EQ(Lines(), std::vector<std::string>{"bug!"});
  EXPECT_EQ(LevelCreateManager::GetLevelSO(), nullptr);
  EXPECT_TRUE(Built().empty());
}

TEST_F(LevelCreate, AFreshBuildFillsTheBoardDataFromTheDesign) {
  LevelSO& design = *levels[0];
  design.tutorialActive = true;
  design.levelSettings.unitSpawnPercent = 30;
  // The boards cover two crates under a chick, a plain unit, a booster, and an Empty cell that
  // still lists a unit.
  design.gridSettings.initialGridBoards = {
      Board(GridState::Cell, -1, 0, {&crate, &crate}, {&chick}), Board(GridState::Unit, 0, 0, {}, {&hen}),
      Board(GridState::Unit, -1, 1, {}, {&bomb}), Board(GridState::Empty, 0, 1, {}, {&chick})};
  // The ids are set by hand because Board() does not derive them from the pointers. The checks
  // below expect these lists to reach the saved board unchanged.
  design.gridSettings.initialGridBoards[0].initialGridBoardData.cellIds = {{0, 0, 0}, {0, 0, 0}};
  design.gridSettings.initialGridBoards[1].initialGridBoardData.unitIds = {{0, 1, 0}};
  design.levelCompleteMission = {Goal(&crate, 0), Goal(&hay, 4)};
  // A real action replaces the noting Start template so that its playing can be seen. That is why
  // the expected list has "Start played" at its end and no "Start" among the created objects.
  RegisterLevelActionTemplate<NotingStart>(TemplateRegistry::Shared(), "NotingStart", LevelActionRole::Start);
  mode.levelStartAction = {"NotingStart"};

  builder->CreateLevel(&design);

  const std::vector<std::string> lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Using Fresh Data!"), lines.end());
  EXPECT_EQ(LevelCreateManager::GetLevelSO(), &design);
  // Board data and grid settings are handed out as pointers to the design's own objects. The level
  // settings are not, which the change from 30 to 90 below shows.
  EXPECT_EQ(LevelCreateManager::GetBoardData(), &design.GetBoardData());
  EXPECT_EQ(LevelCreateManager::GetGridSettings(), &design.gridSettings);
  EXPECT_EQ(LevelCreateManager::GetLevelSettings().unitSpawnPercent, 30);
  design.levelSettings.unitSpawnPercent = 90;
  EXPECT_EQ(LevelCreateManager::GetLevelSettings().unitSpawnPercent, 30) << "a copy";
  // The first units are chick, hen, bomb and chick; the repeated chick is dropped and so is the
  // booster.
  EXPECT_EQ(LevelCreateManager::GetUnitPack(), (std::vector<const PrefabData*>{&chick, &hen}))
      << "the design's first units, boosters left out";
  EXPECT_EQ(Built(), (std::vector<std::string>{"FeatureA", "FeatureB", "Tutorial", "Drop", "OutOfMove",
                                               "Highlight", "Complete", "Fail", "Start played"}))
      << "every mode object exists before the start action plays";

  const BoardData& saved = design.GetBoardData();
  ASSERT_EQ(saved.initialGridBoardData.size(), 4u);
  // The third column is the number stored for the state: Cell 2, Unit 3, Empty 1. Save files hold
  // these numbers, so renumbering the states would change the meaning of existing saves.
  const int expected[4][3] = {{-1, 0, 2}, {0, 0, 3}, {-1, 1, 3}, {0, 1, 1}};  // x, z, state id
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(saved.initialGridBoardData[i].x, expected[i][0]) << i;
    EXPECT_EQ(saved.initialGridBoardData[i].z, expected[i][1]) << i;
    EXPECT_EQ(saved.initialGridBoardData[i].gridStateId, expected[i][2]) << i;
    EXPECT_EQ(saved.initialGridPos[i], eng::Vec2(expected[i][0], expected[i][1])) << i;
  }
  EXPECT_EQ(saved.initialGridBoardData[0].cellIds.size(), 2u);
  EXPECT_EQ(saved.initialGridBoardData[1].unitIds, (std::vector<eng::Vec3>{{0, 1, 0}}));

  ASSERT_EQ(saved.levelMissions.size(), 2u);
  for (const MissionData& goal : saved.levelMissions) EXPECT_FALSE(goal.data.saveInPrefabData);
  EXPECT_EQ(saved.levelMissions[0].missionAmount, 2) << "0 became the two crates on the board";
  EXPECT_EQ(design.levelCompleteMission[0].missionAmount, 0) << "the design keeps its 0";
  EXPECT_EQ(missions->GetLevelMissions().size(), 2u);
  // The crates counted on the board and the fixed hay goal: 2 + 4 = 6.
  EXPECT_EQ(missions->GetMissionAmountSum(), 6);
}

TEST_F(LevelCreate, ASavedBoardIsRebuiltFromItsIds) {
  LevelSO& design = *levels[2];
  // The design has one cell and no goals while the saved board has two cells and one goal, so the
  // checks can tell which source was used. A refill would append and leave 3 entries.
  design.gridSettings.initialGridBoards = {Board(GridState::Cell, 0, 0, {&crate}, {})};
  BoardData& saved = design.GetBoardData();
  saved.initialGridPos = {{0, 0}, {1, 0}};
  saved.initialGridBoardData.resize(2);
  saved.initialGridBoardData[0] = {3, 0, 0, 0, {{0, 1, 0}}, {}};
  saved.initialGridBoardData[1] = {2, 1, 0, 0, {{1, 0, 0}}, {{0, 1, 0}}};
  saved.levelMissions = {Goal(&hay, 7)};
  saved.levelMissions[0].data.value = 3;

  builder->CreateLevel(&design);

  // The lines are kept in a local because the iterator below must point into a vector that stays
  // alive.
  const std::vector<std::string> lines = Lines();
  const auto at = std::find(lines.begin(), lines.end(), "Using Board Data!");
  ASSERT_NE(at, lines.end());
  ASSERT_NE(at + 1, lines.end());
  EXPECT_EQ(*(at + 1), "Level:Level_2");
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Using Fresh Data!"), lines.end());
  EXPECT_EQ(saved.initialGridBoardData.size(), 2u) << "the saved board is not refilled from the design";
  ASSERT_EQ(missions->GetLevelMissions().size(), 1u);
  // Goals are looked up by the item's address. Progress of 3 out of 7 must come through the
  // rebuild, not start again at 0.
  EXPECT_EQ(missions->GetLevelMissions().at(&hay)->data.value, 3) << "the saved progress";
}

TEST_F(LevelCreate, AnUnfinishedLevelResumesFromItsFile) {
  AssetDatabase catalogue;  // goal items are read back by name
  catalogue.Add<CellData, PrefabData>(std::make_unique<CellData>("Crate"), "Crate", "CellData", "test", "");
  // The goal is looked up by address, and loading resolves its name through the catalogue. The
  // fixture's own crate has the same name but another address, so the item must be the
  // catalogue's.
  const PrefabData* item = catalogue.Find<PrefabData>("Crate");
  LevelSO& design = *levels[1];
  design.catalogue = &catalogue;
  design.gridSettings.initialGridBoards = {Board(GridState::Cell, 0, 0, {item, item}, {&chick}),
                                           Board(GridState::Unit, 1, 0, {}, {&hen})};
  design.levelCompleteMission = {Goal(item, 0)};

  builder->CreateLevel(&design);
  ASSERT_TRUE(log.Contains("Using Fresh Data!"));
  // One goal and one cell are moved away from the design. After the reload these changes show that
  // the data came from the file and not from a new build.
  design.GetBoardData().levelMissions[0].data.value = 1;  // one crate broken
  design.GetBoardData().initialGridBoardData[1].gridStateId = static_cast<int>(GridState::Empty);
  design.SaveData();
  design.LoadBackupData();  // the app quits: memory back to the defaults
  // Makes sure memory is empty, so whatever the second build finds can only come from LoadData.
  ASSERT_TRUE(design.GetBoardData().initialGridBoardData.empty());

  design.LoadData();
  log.Clear();
  builder->CreateLevel(&design);
  EXPECT_TRUE(log.Contains("Using Board Data!"));
  EXPECT_TRUE(log.Contains("Level:Level_1"));
  const BoardData& resumed = design.GetBoardData();
  ASSERT_EQ(resumed.initialGridBoardData.size(), 2u);
  EXPECT_EQ(resumed.initialGridBoardData[1].gridStateId, static_cast<int>(GridState::Empty));
  ASSERT_EQ(missions->GetLevelMissions().size(), 1u);
  const MissionData& goal = *missions->GetLevelMissions().at(item);
  EXPECT_EQ(goal.missionAmount, 2) << "the count made on the first visit, saved with the board";
  EXPECT_EQ(goal.data.value, 1);
}

TEST_F(LevelCreate, GoalsKeepOnePerKindAndFillZeroAmountsFromTheBoard) {
  LevelSO& design = *levels[0];
  design.gridSettings.initialGridBoards = {Board(GridState::Cell, 0, 0, {&crate, &crate, &crate}, {}),
                                           Board(GridState::Unit, 1, 0, {}, {&hen, &hen}),
                                           Board(GridState::Empty, 2, 0, {}, {&hen})};
  builder->CreateLevel(&design);  // records the design the counts come from

  // Four goals for three items: crate appears twice, and the zero amounts of crate and hen have to
  // be counted on the board.
  std::vector<MissionData> goals = {Goal(&crate, 0), Goal(&crate, 9), Goal(&hen, 0), Goal(&hay, 4)};
  // The controller keeps pointers to these records, not copies, so the vector must not be resized
  // or destroyed while the goals are in use.
  missions->SetLevelMission(goals);
  EXPECT_EQ(missions->GetLevelMissions().size(), 3u);
  EXPECT_EQ(missions->GetLevelMissions().at(&crate), &goals[0]) << "the first goal of a kind wins";
  EXPECT_EQ(goals[0].missionAmount, 3) << "stored in the record itself";
  EXPECT_EQ(goals[1].missionAmount, 9) << "a skipped duplicate is left alone";
  EXPECT_EQ(goals[2].missionAmount, 2) << "units on Unit cells count; the Empty cell's do not";
  // The skipped crate goal is left out of the sum: 3 + 2 + 4 = 9, where counting it would give 18.
  EXPECT_EQ(missions->GetMissionAmountSum(), 3 + 2 + 4);

  // Replacing the goals with nothing is ignored, so the three kept above, and their pointers into
  // goals, remain.
  std::vector<MissionData> none;
  missions->SetLevelMission(none);
  EXPECT_EQ(missions->GetLevelMissions().size(), 3u) << "an empty list changes nothing";
}

TEST_F(LevelCreate, ResetStaticsForgetsTheLevelBuiltLast) {
  builder->CreateLevel(levels[0].get());
  // Without a level recorded first, the checks after the reset would pass without proving
  // anything.
  ASSERT_NE(LevelCreateManager::GetLevelSO(), nullptr);
  LevelCreateManager::ResetStatics();
  EXPECT_EQ(LevelCreateManager::GetLevelSO(), nullptr);
  EXPECT_EQ(LevelCreateManager::GetBoardData(), nullptr);
  EXPECT_EQ(LevelCreateManager::GetGridSettings(), nullptr);
  EXPECT_TRUE(LevelCreateManager::GetUnitPack().empty());
}

}  // namespace
}  // namespace mk
