/*
 * Adds points to the Score value and raises HighScore when Score passes it. AddScore applies the
 * amount first and compares second, so the check sees the new total. AddScoreManager creates the
 * component and links it to the content's score container; without one, AddScore only logs a
 * warning.
 */
#include "game/ui/ScoreManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/ScoreDataSo.h"

namespace mk {

void ScoreManager::AddScore(int amount) {
  BaseData* score = scoreDataSo ? scoreDataSo->GetObjectData(DataTypes::Score) : nullptr;
  if (!score) {
    eng::Log::Warning("ScoreManager: no Score value; give it the score container");
    return;
  }
  score->SetUpdate(std::to_string(amount));
  HighScoreCheck();
}

// Needs scoreDataSo set, which AddScore has checked by then. Values compare as integers, since as
// text "9" would beat "10"; a tie leaves HighScore alone.
void ScoreManager::HighScoreCheck() {
  BaseData* score = scoreDataSo->GetObjectData(DataTypes::Score);
  BaseData* high = scoreDataSo->GetObjectData(DataTypes::HighScore);
  if (!score || !high) return;
  if (MathFormulas::GetIntFromString(score->parameters.Value) >
      MathFormulas::GetIntFromString(high->parameters.Value))
    high->CleanAndUpdate(score->parameters.Value);
}

ScoreManager* AddScoreManager() {
  auto* manager = eng::CreateGameObject("ScoreManager")->AddComponent<ScoreManager>();
  // With several score containers, the last one wins.
  if (GameContent* content = GameContent::Current())
    for (GameDataSO* container : content->Containers())
      if (auto* scores = dynamic_cast<ScoreDataSo*>(container)) manager->scoreDataSo = scores;
  if (!manager->scoreDataSo) eng::Log::Warning("AddScoreManager: content has no score container");
  return manager;
}

}  // namespace mk
