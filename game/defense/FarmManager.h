// The flock by the base: it grows towards the farm value before each wave and
// loses an animal each time an enemy reaches the base.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/defense/DeathEffect.h"

namespace mk {

class BaseData;
class PrefabData;

class FarmManager : public eng::SingleInstance<FarmManager> {
 public:
  // An animal template and the catalogue entry it is drawn from.
  struct AnimalKind {
    ObjectTemplateRef prefab;
    const PrefabData* entry = nullptr;
  };

  BaseData* farmData = nullptr;  // Value: how many animals the farm should hold
  DeathEffect explPrefab;        // where an animal is removed
  std::vector<AnimalKind> animalPrefabs;
  int maxAnimalCount = 3;
  std::vector<eng::Ref<eng::GameObject>> animals;
  std::vector<eng::Ref<eng::GameObject>> animalStayPositions;
  eng::Ref<eng::GameObject> spawnPos;

  // Adds animals until the flock holds min(maxAnimalCount, farm value).
  void CreateAnimals();
  // One random animal goes, except the last while the farm value is 2 or more.
  void RemoveAnimal();
  int AnimalCount();

 private:
  int FarmValue() const;
  void PruneAnimals();
};

}  // namespace mk
