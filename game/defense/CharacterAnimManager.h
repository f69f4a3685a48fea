// Switches an enemy's animator between its states.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Animator.h"

namespace mk {

enum class CharacterAnim { Idle = 0, Walk = 1, Run = 2, Throw = 3 };

const char* CharacterAnimName(CharacterAnim anim);

class CharacterAnimManager : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;

  // Plays the animator state of that name.
  void PlayAnim(CharacterAnim anim);
  CharacterAnim Current() const { return _current; }

 private:
  CharacterAnim _current = CharacterAnim::Idle;
};

}  // namespace mk
