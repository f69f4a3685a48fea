/*
 * Turns an animation value into an animator state name and plays it.
 */
#include "game/defense/CharacterAnimManager.h"

namespace mk {

const char* CharacterAnimName(CharacterAnim anim) {
  switch (anim) {
    case CharacterAnim::Idle:
      return "Idle";
    case CharacterAnim::Walk:
      return "Walk";
    case CharacterAnim::Run:
      return "Run";
    case CharacterAnim::Throw:
      return "Throw";
  }
  // Reached only by a value outside the named ones, such as one cast from a number.
  return "Idle";
}

void CharacterAnimManager::PlayAnim(CharacterAnim anim) {
  _current = anim;
  if (animator) animator->Play(CharacterAnimName(anim));
}

}  // namespace mk
