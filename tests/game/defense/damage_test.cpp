// The damage model: the two formulas, a receiver taking hits, and the base.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/BaseData.h"
#include "game/defense/BaseDamage.h"
#include "game/defense/DamageFormulas.h"
#include "game/defense/DamageableEnemy.h"
#include "game/defense/DamageableHealthBar.h"
#include "game/level/LevelActionRole.h"
#include "game/level/LevelManager.h"
#include "game/level/WorkAction.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

// Armour is subtracted point for point, not as a percentage: 15 against 0.5 leaves 14.5. When
// armour exceeds damage, as with 2 against 3, the result is 0 and not -1, so a weak hit can't
// heal.
TEST(DamageFormulas, ArmourTakesItsShareAndNeverGoesBelowZero) {
  struct Case {
    float damage, armor, taken;
  };
  for (const Case c :
       {Case{2, 3, 0}, Case{10, 0, 10}, Case{10, 4, 6}, Case{3, 3, 0}, Case{15, 0.5f, 14.5f}}) {
    Attributes a;
    a.armor = c.armor;
    EXPECT_FLOAT_EQ(TakeDamageCalculate::CalculateTakeDamageAmount(a, c.damage), c.taken)
        << c.damage << " vs " << c.armor;
  }
}

// criticalDamage is a percentage added to the base: 10 plus 50% of 10 gives 15. The fixed seed
// makes the number of critical hits repeatable.
TEST(DamageFormulas, CriticalHitsAddTheirBonusAtTheirChance) {
  eng::Engine engine{eng::EngineOptions{.seed = 3}};
  eng::LogCapture log;
  Attributes a;
  a.damage = 10;
  a.criticalDamage = 50;
  a.criticalChance = 0;
  for (int i = 0; i < 200; ++i) EXPECT_FLOAT_EQ(GiveDamage::CalculateDamage(a), 10.f);
  EXPECT_EQ(log.Count("Critic Attack!"), 0);
  a.criticalChance = 100;
  int crits = 0;
  // Exact comparison with 15 works because 10, 15 and the half between them are held exactly in a
  // float.
  for (int i = 0; i < 202; ++i) crits += GiveDamage::CalculateDamage(a) == 15.f;
  // Only a draw of 100 escapes a chance of 100: about one in 101.
  EXPECT_GE(crits, 195);
  // The count covers the whole test, but the first loop added nothing to it, so it must equal the
  // critical hits of the second loop.
  EXPECT_EQ(log.Count("Critic Attack!"), crits);
}

// A plain unit with an enemy's receiver and a bar.
struct Target {
  // All three sit on the same game object and are plain pointers, valid only while that object
  // lives.
  Unit* unit;
  DamageableEnemy* receiver;
  EnemyHealthBar* bar;
};

// Needs a live engine, since it creates game objects. The bar gets its parent and image before
// Awake is called on it, and the receiver gets its bar before its stats are set.
Target MakeTarget(float health, float armor) {
  eng::GameObject* go = eng::CreateGameObject("Target");
  Target t{go->AddComponent<Unit>(), go->AddComponent<DamageableEnemy>(), go->AddComponent<EnemyHealthBar>()};
  t.bar->barElements.parent = eng::CreateGameObject("Bar", &go->GetTransform());
  t.bar->barElements.progressBar = t.bar->barElements.parent->AddComponent<eng::Image>();
  t.bar->Awake();
  t.receiver->healthBar = t.bar;
  Attributes a;
  a.health = health;
  a.armor = armor;
  t.receiver->SetStats(t.unit, a);
  return t;
}

// Health goes 10, 10, 6, 4, 0. The hit of 7 loses 3 to armour and takes 4, leaving a fill of 6 /
// 10 = 0.6; the hit of 5 takes 2 and leaves 0.4, which changes the bar's look. The hit of 9 would
// take 6 from the remaining 4, so health stops at zero. DealDamage returns whether the unit is
// dead after the call.
TEST(DamageableUnit, HitsLowerHealthShowTheBarAndKillOnce) {
  eng::Engine engine;
  Target t = MakeTarget(10, 3);
  int deaths = 0;
  eng::Subscription s = t.unit->IDeathEvent.Subscribe([&](Unit*) { ++deaths; });
  EXPECT_FALSE(t.bar->IsShowing());

  EXPECT_FALSE(t.receiver->DealDamage(2, nullptr)) << "armour 3 takes all of 2";
  EXPECT_FLOAT_EQ(t.receiver->CurrentHealth(), 10.f);
  EXPECT_TRUE(t.bar->IsShowing()) << "the bar is refreshed even by a hit that takes nothing";

  // The flag is checked before any damage is applied: 100 would otherwise kill the unit outright.
  t.unit->isOnAction = true;
  EXPECT_FALSE(t.receiver->DealDamage(100, nullptr)) << "a busy unit ignores hits";
  EXPECT_FLOAT_EQ(t.receiver->CurrentHealth(), 10.f);
  t.unit->isOnAction = false;

  EXPECT_FALSE(t.receiver->DealDamage(7, nullptr));
  EXPECT_FLOAT_EQ(t.bar->Fill(), 0.6f);
  EXPECT_EQ(t.bar->barElements.progressBar->Color, t.bar->barSprites[0]);
  EXPECT_FALSE(t.receiver->DealDamage(5, nullptr));
  EXPECT_EQ(t.bar->barElements.progressBar->Color, t.bar->barSprites[1]) << "half or less";
  EXPECT_TRUE(t.receiver->DealDamage(9, nullptr));
  EXPECT_TRUE(t.receiver->IsDeath());
  EXPECT_FLOAT_EQ(t.receiver->CurrentHealth(), 0.f);
  EXPECT_TRUE(t.receiver->DealDamage(9, nullptr)) << "a dead receiver reports dead and changes nothing";
  // Two calls reported death, yet the event fired for the first one alone, so subscribers can rely
  // on hearing of a death once.
  EXPECT_EQ(deaths, 1);
}

TEST(DamageableUnit, TheBarStaysTwoSecondsAfterTheLastHit) {
  eng::Engine engine;
  Target t = MakeTarget(100, 0);
  t.receiver->DealDamage(1, nullptr);
  engine.RunFrames(90);  // 1.5 s
  t.receiver->DealDamage(1, nullptr);
  engine.RunFrames(90);
  EXPECT_TRUE(t.bar->IsShowing());
  engine.RunFrames(35);
  EXPECT_FALSE(t.bar->IsShowing());
}

// Stands in for a real fail action and counts how often it is played.
class CountFails : public WorkAction {
 public:
  int played = 0;
  void ActionPlay() override { ++played; }
};

TEST(BaseDamage, TheThirdEnemyOfThreeHealthFailsTheLevelOnce) {
  eng::Engine engine;
  eng::CreateGameObject("LevelManager")->AddComponent<LevelManager>();
  auto* fail = eng::CreateGameObject("Fail")->AddComponent<CountFails>();
  fail->otoDestroy = false;
  // The base never sees this action directly: its death reaches it through the Fail role.
  RegisterLevelAction(*fail, LevelActionRole::Fail);
  // Current and total value both start at 3 points, held as text.
  DataSO health("BaseHealth", DataValueTypes::Int, {"3", "3"});
  auto* base = eng::CreateGameObject("Base")->AddComponent<BaseDamage>();
  base->baseDataSO = &health;
  // The fraction is dropped, so each enemy costs 1 point and the third one empties the base.
  // Taking 1.9 in full, or rounding it to 2, would empty it at the second.
  base->SetBaseDamage(1.9f);  // whole points only
  // The fourth removal hits a base that is already at zero. It must neither push the value below
  // "0" nor play the fail action again.
  for (int i = 0; i < 4; ++i) base->RemoveData();
  EXPECT_EQ(health.parameters.Value, "0");
  EXPECT_TRUE(base->IsDeath());
  EXPECT_EQ(fail->played, 1);
}

}  // namespace
}  // namespace mk
