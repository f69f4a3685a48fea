/*
 * Turns the layer names into numbers once and writes the collision matrix of a physics world that
 * does not have it yet. Every accessor goes through Layers(), so whichever is called first does
 * the setup, and an object given its layer through them finds the matrix in place.
 */
#include "game/defense/DefenseLayers.h"

#include <utility>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "game/input/UnitBaseMovement.h"

namespace mk {
namespace {

struct LayerSet {
  int enemy, tower, obstacles, enemyFinder, towerFinder, enemyShot, towerShot, base;
};

// Names every layer once (names are the process's); the matrix belongs to each physics world.
const LayerSet& Layers() {
  static const LayerSet set = [] {
    LayerSet s{};
    s.enemy = UnitBaseMovement::GameLayer(DefenseLayers::Enemy);
    s.tower = UnitBaseMovement::GameLayer(DefenseLayers::Tower);
    s.obstacles = UnitBaseMovement::GameLayer(DefenseLayers::Obstacles);
    s.enemyFinder = UnitBaseMovement::GameLayer("EnemyFinder");  // towers' range spheres
    s.towerFinder = UnitBaseMovement::GameLayer("TowerFinder");  // throwers' range spheres
    s.enemyShot = UnitBaseMovement::GameLayer("EnemyShot");
    s.towerShot = UnitBaseMovement::GameLayer("TowerShot");
    s.base = UnitBaseMovement::GameLayer("Base");
    return s;
  }();
  // A crowd of enemies never meets itself, so a world without that rule has not been set up.
  if (eng::Physics::GetIgnoreLayerCollision(set.enemy, set.enemy)) return set;
  const LayerSet& s = set;
  // Each meeting stands under both of its layers, because a row sets its layer against all others
  // and ignores those it does not name. Enemy lists base, so base lists enemy too.
  const std::pair<int, std::vector<int>> meets[] = {
      {s.enemy, {s.enemyFinder, s.enemyShot, s.base}},
      {s.tower, {s.towerFinder, s.towerShot}},
      {s.obstacles, {s.enemyShot, s.towerShot}},
      {s.enemyFinder, {s.enemy}},
      {s.towerFinder, {s.tower}},
      {s.enemyShot, {s.enemy, s.obstacles}},
      {s.towerShot, {s.tower, s.obstacles}},
      {s.base, {s.enemy}},
  };
  for (const auto& [layer, partners] : meets)
    for (int other = 0; other < eng::Layers::kCount; ++other) {
      bool partner = false;
      for (int p : partners) partner = partner || p == other;
      // For the enemy row this also turns off enemy against enemy, the mark the early return looks
      // for; naming enemy in its own row would make every call redo the matrix.
      eng::Physics::IgnoreLayerCollision(layer, other, !partner);
    }
  return set;
}

}  // namespace

int DefenseLayers::EnemyLayer() { return Layers().enemy; }
int DefenseLayers::TowerLayer() { return Layers().tower; }
int DefenseLayers::ObstaclesLayer() { return Layers().obstacles; }
int DefenseLayers::FinderLayerFor(int targetLayer) {
  // Any layer other than the tower's counts as a search for enemies.
  return targetLayer == Layers().tower ? Layers().towerFinder : Layers().enemyFinder;
}
int DefenseLayers::ProjectileLayerFor(int targetLayer) {
  return targetLayer == Layers().tower ? Layers().towerShot : Layers().enemyShot;
}
int DefenseLayers::BaseLayer() { return Layers().base; }

}  // namespace mk
