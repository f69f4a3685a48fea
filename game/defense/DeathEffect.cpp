/*
 * Plays the two independent halves of a death effect, the pieces first and the feedback second,
 * skipping whichever is unset.
 */
#include "game/defense/DeathEffect.h"

#include "game/data/PrefabCreatorScript.h"
#include "game/ui/FeedbackController.h"

namespace mk {

void DeathEffect::Play(eng::Vec3 where, const PrefabData* entry) const {
  if (!deathParticlePrefab.Empty()) PrefabCreatorScript::CreateInPosition(deathParticlePrefab, where, entry);
  if (destroyFeedback) FeedbackController::Instance()->Play(*destroyFeedback);
}

}  // namespace mk
