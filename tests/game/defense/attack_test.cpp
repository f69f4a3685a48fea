// Attackers: turret stats under a tower's multipliers, and the charge that times attacks.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/defense/UnitAttackManager.h"

namespace mk {
namespace {

// The tower's attributes act as factors: damage 10 x 2 = 20 is split among the turrets, and range
// 4 x 1.5 = 6 is not. With several turrets, each index lowers attack speed by 2.5, so turret 2 of
// three gets 50 - 5 = 45 and drifts out of step with its neighbours. A lone turret keeps the full
// 50.
TEST(UnitAttackManager, TurretsShareTheTowersDamageAndFireOutOfStep) {
  eng::Engine engine;
  Attributes own;
  own.damage = 10;
  own.attackSpeed = 50;
  own.attackRange = 4;
  Attributes tower;
  tower.damage = 2;
  tower.attackSpeed = 1;
  tower.attackRange = 1.5f;
  struct Case {
    int turrets;
    float damage;
  };
  for (const Case c : {Case{1, 20}, Case{2, 10}, Case{3, 20.f / 3.f}}) {
    for (int i = 0; i < c.turrets; ++i) {
      auto* turret = eng::CreateGameObject("Turret")->AddComponent<TurretAttackManager>();
      turret->SetStats(own);
      turret->SetMultiplierAttributes(tower);
      turret->SetMultipleTurretSettings(c.turrets, i);
      SCOPED_TRACE(std::to_string(c.turrets) + " turrets, turret " + std::to_string(i));
      EXPECT_FLOAT_EQ(turret->attributes.damage, c.damage);
      EXPECT_FLOAT_EQ(turret->attributes.attackSpeed, c.turrets < 2 ? 50.f : 50.f - 2.5f * i);
      EXPECT_FLOAT_EQ(turret->attributes.attackRange, 6.f);
      EXPECT_FLOAT_EQ(turret->Charge(), UnitAttackManager::AttackTime) << "ready at once";
    }
  }
}

// Seconds between the first attacks of an active manager that always has a target.
std::vector<double> AttackTimes(float attackSpeed, int attacks) {
  // A fresh engine for each call keeps one measurement from affecting the next.
  eng::Engine engine;
  eng::GameObject* target = eng::CreateGameObject("Target");
  auto* attacker = eng::CreateGameObject("Attacker")->AddComponent<TurretAttackManager>();
  Attributes a;
  a.attackSpeed = attackSpeed;
  attacker->SetStats(a);
  attacker->Control(true);
  attacker->SetTarget(target);
  std::vector<double> times;
  // Each frame advances exactly one fixed step, so an attack is dated to the step it happened in.
  // The 6000-frame limit ends the loop if attacks stop coming; the caller then sees too few times.
  for (int frame = 0; frame < 6000 && static_cast<int>(times.size()) < attacks; ++frame) {
    const int before = attacker->AttackCount();
    engine.RunFrames(1, eng::Time::FixedDeltaTime());
    if (attacker->AttackCount() > before) times.push_back(eng::Time::FixedSeconds());
  }
  return times;
}

TEST(UnitAttackManager, AttacksAtOnceThenEveryChargeAndAStep) {
  struct Case {
    float speed, gap;
  };
  // The gaps fit 100 / speed - 1 seconds of charge plus one 0.02 s step: speed 25 gives 4 - 1 +
  // 0.02 = 3.02, and speed 100 leaves just the step. The tolerance of 0.021 allows an attack to
  // land one step early or late.
  for (const Case c : {Case{50, 1.02f}, Case{25, 3.02f}, Case{100, 0.02f}}) {
    const std::vector<double> times = AttackTimes(c.speed, 3);
    ASSERT_EQ(times.size(), 3u) << c.speed;
    EXPECT_NEAR(times[0], 0.02, 1e-4) << "the first step with a target fires";
    EXPECT_NEAR(times[1] - times[0], c.gap, 0.021) << c.speed;
    EXPECT_NEAR(times[2] - times[1], c.gap, 0.021) << c.speed;
  }
}

}  // namespace
}  // namespace mk
