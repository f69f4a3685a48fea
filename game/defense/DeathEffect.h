// What a receiver, projectile or tower shows when it goes: a burst of pieces in
// the colours of its catalogue entry and an optional feedback preset.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/ui/FeedbackNames.h"

namespace mk {

class PrefabData;

struct DeathEffect {
  ObjectTemplateRef deathParticlePrefab;         // may be empty
  std::optional<FeedbackNames> destroyFeedback;  // may be unset

  // The burst at `where`, coloured after `entry` when given, then the feedback.
  void Play(eng::Vec3 where, const PrefabData* entry = nullptr) const;
};

}  // namespace mk
