// All play input: picks what is under the pointer, drags it over the board
// until release, or treats the press as a tap. Off while a popup is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"
#include "game/input/DragAndDropInterfaces.h"

namespace mk {

class DragAndDropManager : public eng::Component {
 public:
  // True when a drag starts, false when it ends.
  static inline eng::Event<bool> OnTouching;

  eng::LayerMask dragAndDropObjectLayerMask;
  eng::LayerMask dragAndDropAreaLayerMask;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  bool IsActive() const { return _active; }
  IDragAndDropObject* Dragged() const { return _dragAndDropObject; }

 private:
  void Select();
  void Touching();
  void TouchEnd();
  void TapHandling(eng::GameObject& hit);
  void OnPopup(bool active);

  IDragAndDropObject* _dragAndDropObject = nullptr;
  ITapObject* _tapObject = nullptr;
  ITapObject* _tapMoveObject = nullptr;
  IWorkArea* _workArea = nullptr;
  eng::Vec3 _planeNormal{0.f};
  float _planeDistance = 0.f;
  bool _active = true;
  eng::Subscription _popup;
};

}  // namespace mk
