// What every unit movement shares: whether the unit may be picked up now and
// the collision layer that follows, the reaction to another unit being
// dragged, the timed glide with its landing feedback and the snap onto a cell.
// Drag and tap movements derive from it and give the two move routines a body.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

class AnimManager;
class CellShelter;

class UnitBaseMovement : public eng::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr float TweenMoveSpeed = 0.0325f;  // seconds per unit of distance
  static constexpr const char* MoveLayer = "DragAndDropObject";
  static constexpr const char* StopLayer = "DragAndDropArea";

  eng::Ref<AnimManager> animManager;
  ObjectTemplateRef groundTouchParticleEffectPrefab;  // landing effect; may be empty
  bool canMove = false;
  bool isMoving = false;  // dragged or on a tap move: ignores the drag broadcast

  // Follows the drag broadcast while enabled.
  void OnEnable() override;
  void OnDisable() override;

  // Asks the highlight manager to light around the closest usable cell for this unit.
  virtual void OnHighLight();
  // Settles the unit on its new cell; the base ends at once without calling back.
  virtual eng::Routine MoveToCellIe(CellShelter* newCellShelter, Callback endAction);
  // Sends the unit to a local position; the base ends at once without calling back.
  virtual eng::Routine MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger);

  // canMove = stat, then the layer follows.
  void CanMoveControl(bool stat);
  // Stops the unit's tweens and puts it at `snapPos` (local) at once; pick-up follows the level's switch.
  void SnapMoveFast(eng::Vec3 snapPos);
  // Tweens the local position to `pos` (InCubic, `speed` s per unit, <= 0 the default);
  // waits the whole move time or half of it.
  eng::Routine DoLocalMoveIe(eng::Vec3 pos, float speed, bool activateTouchTrigger, bool waitFullTime);
  // Another unit's drag started (true) or ended (false).
  void OnTouchingAnotherObject(bool stat);
  // The layer from canMove: MoveLayer when it may be picked up, else StopLayer.
  void LayerControl();

  // Layer index of a game layer, naming a free user layer for it the first time.
  static int GameLayer(const char* name);

 protected:
  // After `time` seconds: canMove = stat and the layer.
  eng::Routine ControlCanMoveIe(bool stat, float time);
  // A copy of the landing effect where the unit stands.
  void GroundTouchParticle();

 private:
  bool _activeAfterMoveDone = false;
  eng::Subscription _dragBroadcast;
};

}  // namespace mk
