/*
 * Keeps a list of live animals in step with the farm value, which is read afresh from the data on
 * each call. Adding and removing both prune the list first, so their counts and random picks see
 * only animals that still exist. New animals start at the spawn point and stroll to a random spot.
 */
#include "game/defense/FarmManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/ui/FeedbackController.h"

namespace mk {
namespace {

constexpr float kStayRadius = 1.15f;
constexpr float kWalkSeconds = 1.f;
constexpr float kTurnSeconds = 0.25f;

}  // namespace

int FarmManager::FarmValue() const {
  // Without farm data the value is 0: no animals are added, and the last one may be removed.
  return farmData ? MathFormulas::GetIntFromString(farmData->parameters.Value) : 0;
}

void FarmManager::PruneAnimals() {
  // Destruction is queued, so an animal can still be reachable after its end is settled; it must
  // not count as part of the flock.
  std::erase_if(animals, [](const eng::Ref<eng::GameObject>& a) { return !a || a->IsDestroyQueued(); });
}

int FarmManager::AnimalCount() {
  PruneAnimals();
  return static_cast<int>(animals.size());
}

void FarmManager::CreateAnimals() {
  PruneAnimals();
  if (animalPrefabs.empty()) return;
  // With a maximum of 3, a farm value of 5 gives 3 and a value of 1 gives 1. A flock already
  // larger than this is left alone.
  const int wanted = std::min(maxAnimalCount, FarmValue());
  const eng::Vec3 from = spawnPos ? spawnPos->GetTransform().Position() : GetTransform().Position();
  while (static_cast<int>(animals.size()) < wanted) {
    const AnimalKind& kind = animalPrefabs[static_cast<std::size_t>(
        eng::Random::Range(0, static_cast<int>(animalPrefabs.size())))];
    eng::GameObject* animal = PrefabCreatorScript::CreateInPosition(kind.prefab, from, kind.entry);
    // Trying again would loop forever if the template never yields an object, as the list would
    // not grow.
    if (!animal) return;
    animal->GetTransform().SetParent(&GetTransform());
    animals.emplace_back(animal);
    eng::Vec3 to = from;
    if (!animalStayPositions.empty()) {
      const auto& stay = animalStayPositions[static_cast<std::size_t>(
          eng::Random::Range(0, static_cast<int>(animalStayPositions.size())))];
      if (stay) to = stay->GetTransform().Position();
    }
    // Spreads animals that share a stay position over a disc on the ground, up to 1.15 units from
    // its centre.
    const eng::Vec2 offset = eng::Random::InsideUnitCircle() * kStayRadius;
    to += eng::Vec3{offset.x, 0.f, offset.y};
    eng::Transform* t = &animal->GetTransform();
    eng::Tween::Move(*t, to, kWalkSeconds).OnComplete([t] {
      const float yaw = static_cast<float>(eng::Random::Range(0, 180));
      eng::Tween::Rotate(*t, {0.f, yaw, 0.f}, kTurnSeconds);
    });
  }
}

void FarmManager::RemoveAnimal() {
  PruneAnimals();
  if (animals.empty()) return;
  // The last animal stays while the farm still has something to lose.
  if (FarmValue() >= 2 && animals.size() == 1) return;
  FeedbackController::Instance()->Play(FeedbackNames::ChickenDeath);
  const auto at = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(animals.size())));
  // Taken before the erase, which drops the list's reference; the effect needs the animal's
  // position too.
  eng::GameObject* animal = animals[at].Get();
  explPrefab.Play(animal->GetTransform().Position());
  animals.erase(animals.begin() + static_cast<std::ptrdiff_t>(at));
  eng::Destroy(animal);
}

}  // namespace mk
