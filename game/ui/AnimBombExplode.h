// The bomb's fuse and blast: it lifts, ticks nine times while growing,
// flashing and shaking (about 0.63 s, 0.45 bigger per axis), then shrinks
// away with the blast feedback.
#pragma once

#include <string>

#include "game/ui/StaticAnim.h"

namespace mk {

class AnimBombExplode : public StaticAnim {
 public:
  eng::Ref<eng::GameObject> shineParticle;  // shown while the fuse burns

  // Hides shineParticle.
  void Awake() override;
  eng::Routine ActionPlayIe(Callback endAction) override;

 private:
  // Sets the flash float on every material of every animObjects mesh.
  void Flash(float amount);
  // Gives each mesh its own materials, so one bomb's flash leaves the others alone.
  void OwnMaterials();
  // Adds 0.05 per axis to the running scale and tweens animParent to it.
  void Grow(eng::Vec3& running, float duration);
  void ShakeParent(float duration);

  std::string _textureImpact;  // the flash property's name, looked up once
  bool _ownMaterials = false;
};

}  // namespace mk
