// Keeps the score: adds to the Score value and lifts HighScore past it.
#pragma once

#include "engine/core/SingleInstance.h"

namespace mk {

class ScoreDataSo;

class ScoreManager : public eng::SingleInstance<ScoreManager> {
 public:
  ScoreDataSo* scoreDataSo = nullptr;  // owned by the content

  // Score += amount (clamped at 0), then the high-score check.
  void AddScore(int amount);

 private:
  void HighScoreCheck();
};

// The scene's score keeper, on the content's score container.
ScoreManager* AddScoreManager();

}  // namespace mk
