// All play input: picks what is under the pointer, drags it over the board
// until release, or treats the press as a tap. Off while a popup is open.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"
#include "game/input/DragAndDropInterfaces.h"

namespace mk {

class DragAndDropManager : public eng::Component {
 public:
  // True when a drag starts, false when it ends.
  static inline eng::Event<bool> OnTouching;

  eng::LayerMask dragAndDropObjectLayerMask;  // tested on a press; empty: "DragAndDropObject"
  eng::LayerMask dragAndDropAreaLayerMask;    // tested while dragging; empty: "DragAndDropArea"

  // Takes the main camera and fills empty masks with the game layers.
  void Awake() override;
  // Listens to the popup signal (for good: it is not dropped on disable).
  void OnEnable() override;
  // Press: select; release: touch end; held with a drag object: touching.
  void Update() override;

  bool IsActive() const { return _active; }
  IDragAndDropObject* Dragged() const { return _dragAndDropObject; }

 private:
  void Select();
  void Touching();
  void TouchEnd();
  void TapHandling(eng::GameObject& hit);
  // Forgets the movable tap chosen earlier (released); returns it, or null.
  ITapObject* ReleasePendingTap();
  void OnPopup(bool active);
  // Forgets held objects whose component was destroyed since it was taken.
  void ForgetGone();

  IDragAndDropObject* _dragAndDropObject = nullptr;
  ITapObject* _tapObject = nullptr;
  ITapObject* _tapMoveObject = nullptr;
  IWorkArea* _workArea = nullptr;
  eng::Vec3 _planeNormal{0.f};
  float _planeDistance = 0.f;
  bool _active = true;
  // The components behind the held objects, to tell when one is gone.
  eng::Ref<eng::Object> _dragOwner, _tapOwner, _tapMoveOwner, _workAreaOwner;
  eng::Ref<eng::Camera> _camera;
  eng::Subscription _popup;
};

}  // namespace mk
