// Templates of the boosters' actions and projectiles:
//   "BasicBombAction", "DestroyNeighborsAction"   plain action objects
//   "BasicRocketAction"                           the action is the rocket it flies
//   "BasicCanonRandomGridAction"                  fires "BoosterCannonBall"s along "ABPathMaker" arcs
//   "BoosterCannonBall"                                  a projectile whose path follower starts by itself
//   "RandomBoosterSpawn"                          the level feature granting and selling boosters:
//       {"boosterPack": "BoosterPack", "counter": "RandomBooster", "item": "Coin", "price": 20}
#pragma once

namespace mk {

class TemplateRegistry;

void RegisterBoosterTemplates(TemplateRegistry& registry);

}  // namespace mk
