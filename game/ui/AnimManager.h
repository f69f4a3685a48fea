// The small motions that give a unit its feel, all on `animParent` (the
// transform carrying the unit's visuals). Resting scale and height are taken
// when the component wakes; the raised scale is resting + (0.25, 0.25, 0.25).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace mk {

class AnimManager : public eng::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr float ExtraY = 0.5f;

  eng::Ref<eng::GameObject> animParent;  // set by the unit template before it wakes

  void Awake() override;

  void LocalMoveYAndScale(Callback endAction = {});
  void ScaleUpAndPunch(Callback endAction = {});
  void LocalMoveYAndPunch(Callback endAction = {});
  void LocalMoveYAndRotate(Callback endAction = {});
  void PunchScale();
  void ResetScale();
  void ResetPositionY();
  void MoveEnd(float moveTime, Callback endAction = {});
  // One step towards the raised scale (at most 10 x frame time); called every frame while held.
  void HighlightScale();
  void ScaleDownAndDestroy();

  eng::Vec3 RestingScale() const { return _localScale; }

 private:
  eng::Vec3 _localScale{1.f};
  float _localPositionY = 0.f;
  const eng::Vec3 _extraScale{0.25f, 0.25f, 0.25f};
  const eng::Vec3 _treeSixtyRotate{360.f, 360.f, 360.f};
};

}  // namespace mk
