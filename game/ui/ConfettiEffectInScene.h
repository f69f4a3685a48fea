// The confetti of a won level: bursts of paper over the board, one after
// another, each with its sound.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "engine/routine/Routine.h"

namespace mk {

class ConfettiEffectInScene : public eng::SingleInstance<ConfettiEffectInScene> {
 public:
  std::vector<eng::Ref<eng::GameObject>> inSceneConfetti;  // particle objects, in firing order

  // Hides every confetti object.
  void Awake() override;
  // Starts ConfettiIe.
  void PlayConfettiEffect();
  // Each object in order: show it and fire its particles, wait 0.05 s, play Confetti, wait 0.2 s.
  eng::Routine ConfettiIe();
};

// A "Confetti" object with a few colourful bursts spread across `boardWidth`
// above `boardCentre`, and the ConfettiEffectInScene that fires them.
eng::GameObject* BuildSceneConfetti(eng::Transform* parent, const eng::Vec3& boardCentre, float boardWidth);

}  // namespace mk
