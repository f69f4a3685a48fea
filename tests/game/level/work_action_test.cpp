/*
 * Checks the life of a work action: SetActionData takes a callback and plays at once, and
 * ActionEnd runs that callback and then removes the object if otoDestroy is set. HeldAction leaves
 * the moment of ending to the test, so the state before, during and after the callback can be
 * looked at separately. The later tests build on this with actions made from templates, first
 * through a WorkActionPlayer and then through the fields of a LevelManager. Engine and log are new
 * for each test, but the template registry is shared by the whole process.
 */
#include "game/level/WorkAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/TemplateRegistry.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStartAction.h"
#include "game/level/WorkActionPlayer.h"
#include "game/templates/LevelTemplates.h"

namespace mk {
namespace {

// Ends when told to, counting its plays.
class HeldAction : public WorkAction {
 public:
  int plays = 0;
  // Playing doesn't end the action, so it stays in progress until Finish is called.
  void ActionPlay() override { ++plays; }
  void Finish() { ActionEnd(); }
};

struct WorkActionTest : ::testing::Test {
  eng::Engine engine;
  eng::LogCapture log;
  void Frame() { engine.Tick(1.f / 60.f); }
};

TEST_F(WorkActionTest, EndRunsTheCallbackThenRemovesTheObjectWhenOtoDestroy) {
  auto* action = eng::CreateGameObject("Win")->AddComponent<HeldAction>();
  const eng::Ref<HeldAction> ref(action);
  bool objectAliveInCallback = false;
  // The callback looks through the Ref while the end is under way; it must still find the action,
  // as removal comes after the callback.
  action->SetActionData([&] { objectAliveInCallback = static_cast<bool>(ref); });
  EXPECT_EQ(action->plays, 1);
  action->Finish();
  EXPECT_TRUE(objectAliveInCallback);
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(eng::FindGameObject("Win"), nullptr);
}

TEST_F(WorkActionTest, WithoutOtoDestroyItStaysAndPlaysAgainWithItsNewCallback) {
  auto* action = eng::CreateGameObject("OutOfMove")->AddComponent<HeldAction>();
  // Has to be set before Finish, since the flag decides whether the object outlives its end.
  action->otoDestroy = false;
  std::vector<std::string> ends;
  action->SetActionData([&] { ends.push_back("first"); });
  action->Finish();
  Frame();
  ASSERT_NE(eng::FindGameObject("OutOfMove"), nullptr);
  // The second call must replace the callback, not add to it: otherwise "first" would appear twice
  // in the list.
  action->SetActionData([&] { ends.push_back("second"); });
  action->Finish();
  Frame();
  EXPECT_EQ(action->plays, 2);
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WorkActionTest, CallbackMayReplayOrDestroyTheActionItBelongsTo) {
  auto* replayed = eng::CreateGameObject("Replayed")->AddComponent<HeldAction>();
  replayed->otoDestroy = false;
  int later = 0;
  // The outer callback starts a second play from within the end of the first. Plays goes from 1 to
  // 2, while later stays 0 until the second Finish runs the inner callback.
  replayed->SetActionData([&] { replayed->SetActionData([&] { ++later; }); });
  replayed->Finish();  // the running callback is replaced while it runs
  EXPECT_EQ(replayed->plays, 2);
  replayed->Finish();
  EXPECT_EQ(later, 1);

  auto* gone = eng::CreateGameObject("Gone")->AddComponent<HeldAction>();
  // The object is destroyed before the callback returns, so ActionEnd may not read otoDestroy or
  // another member afterwards without first checking that the action still exists.
  gone->SetActionData([gone] { eng::DestroyImmediate(&gone->GetGameObject()); });
  gone->Finish();  // no use of the destroyed action afterwards
  EXPECT_EQ(eng::FindGameObject("Gone"), nullptr);
}

TEST_F(WorkActionTest, NoCallbackSimplyEnds) {
  auto* start = eng::CreateGameObject("Start")->AddComponent<LevelStartAction>();
  // An empty callback is allowed. This action also needs no Finish, as it ends by itself when
  // played.
  start->SetActionData({});
  Frame();
  EXPECT_EQ(eng::FindGameObject("Start"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

// The player's template: a held action, kept so the test can end it.
struct WorkActionPlayerTest : WorkActionTest {
  WorkActionPlayerTest() {
    // The shared registry outlives each test: the stand-ins are registered by the first.
    TemplateRegistry& registry = TemplateRegistry::Shared();
    // The builders capture nothing from the fixture, so they remain valid for later tests after
    // this one is gone.
    if (!registry.Has("HeldActionTest"))
      registry.Register("HeldActionTest", [](const TemplateArgs&) {
        eng::GameObject* go = eng::CreateGameObject("Held");
        go->AddComponent<HeldAction>();
        return go;
      });
    if (!registry.Has("NoActionTest"))
      registry.Register("NoActionTest", [](const TemplateArgs&) { return eng::CreateGameObject("Bare"); });
    player = eng::CreateGameObject("Button")->AddComponent<WorkActionPlayer>();
    // Away from the origin, so that a copy left at a default position would be noticed.
    player->GetTransform().SetPosition({3.f, 0.f, -2.f});
  }
  WorkActionPlayer* player = nullptr;
};

TEST_F(WorkActionPlayerTest, PlaysACopyAtItsPositionAndRunsItsListWhenTheCopyEnds) {
  player->workActionPrefab = {"HeldActionTest"};
  std::vector<int> ran;
  // The empty entry in the middle must be skipped without stopping the list, so 1 and 2 both run,
  // in that order.
  player->endAction = {[&] { ran.push_back(1); }, nullptr, [&] { ran.push_back(2); }};
  const eng::Ref<WorkAction> played = player->PlayAction();
  // PlayAction hands back the base type; the cast reaches plays and Finish.
  auto* action = dynamic_cast<HeldAction*>(played.Get());
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->plays, 1);
  EXPECT_EQ(action->GetTransform().Position(), eng::Vec3(3.f, 0.f, -2.f));
  EXPECT_TRUE(ran.empty()) << "not before the action ends";
  action->Finish();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(WorkActionPlayerTest, RefusesTemplatesThatGiveNoAction) {
  player->workActionPrefab = {"NoActionTest"};
  EXPECT_FALSE(player->PlayAction());
  EXPECT_TRUE(log.Mentions("has no WorkAction"));
  Frame();
  EXPECT_EQ(eng::FindGameObject("Bare"), nullptr) << "the useless copy is removed";

  // An empty template reference gives an empty result too, with nothing built.
  player->workActionPrefab = {};
  EXPECT_FALSE(player->PlayAction());
}

TEST_F(WorkActionTest, ActionTemplatesRegisterThemselvesUnderTheirRole) {
  // Created before the templates are built, because each build files its action in this manager's
  // field for the role.
  auto* manager = eng::CreateGameObject("LevelManager")->AddComponent<LevelManager>();
  TemplateRegistry& registry = TemplateRegistry::Shared();
  RegisterLevelActionTemplate<HeldAction>(registry, "KeptCheckTest", LevelActionRole::OutOfMove);
  RegisterLevelActionTemplate<HeldAction>(registry, "FailTest", LevelActionRole::Fail);
  RegisterLevelActionTemplate<HeldAction>(registry, "WinTest", LevelActionRole::Complete);

  eng::GameObject* start = registry.Build({"LevelStartAction"});
  // The build argument overrides the default: the check is kept after its end, while the win,
  // built without arguments, still has otoDestroy set.
  eng::GameObject* check = registry.Build({"KeptCheckTest", {{"otoDestroy", false}}});
  eng::GameObject* fail = registry.Build({"FailTest"});
  eng::GameObject* win = registry.Build({"WinTest"});
  ASSERT_TRUE(start && check && fail && win);
  EXPECT_EQ(manager->levelStartAction.Get(), start->GetComponent<LevelStartAction>());
  EXPECT_EQ(manager->outOfMoveControl.Get(), check->GetComponent<HeldAction>());
  EXPECT_EQ(manager->levelFailAction.Get(), fail->GetComponent<HeldAction>());
  EXPECT_EQ(manager->levelCompleteAction.Get(), win->GetComponent<HeldAction>());
  EXPECT_FALSE(check->GetComponent<HeldAction>()->otoDestroy);
  EXPECT_TRUE(win->GetComponent<HeldAction>()->otoDestroy);

  manager->LevelStart();  // the merge start ends at once and goes
  Frame();
  // The manager's handle doesn't keep the action alive; it turns empty once the object is removed.
  EXPECT_FALSE(manager->levelStartAction);
}

}  // namespace
}  // namespace mk
