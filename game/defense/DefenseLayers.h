// The physics layers of tower defence and who may touch whom. Enemies, towers
// and the obstacles keep their own layers; range spheres and projectiles get
// layers that only meet what they look for, so crowds of enemies and shots
// cost the trigger pass nothing among themselves.
#pragma once

namespace mk {

struct DefenseLayers {
  static constexpr const char* Enemy = "Enemy";
  static constexpr const char* Tower = "Tower";
  static constexpr const char* Obstacles = "Obstacles";

  static int EnemyLayer();
  static int TowerLayer();
  static int ObstaclesLayer();
  // The range sphere of an attacker looking for `targetLayer`.
  static int FinderLayerFor(int targetLayer);
  // The projectile layer of shots at `targetLayer`.
  static int ProjectileLayerFor(int targetLayer);
  // The base's trigger, which only meets enemies.
  static int BaseLayer();
};

}  // namespace mk
