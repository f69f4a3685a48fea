// The engine's UI service: the list of root canvases, their draw lists, and
// the pointer. Engine::Tick calls ProcessPointer right after input, so a
// press on UI is handled (and flagged) before any Update sees it.
//
// Hit-testing takes the top-most raycast-target graphic: higher SortOrder
// first, then the later canvas, then within a canvas the later drawn (later
// siblings, children over parents). CanvasGroups with BlocksRaycasts false
// hide their branch from it; a graphic's alpha plays no part. A press goes to
// the nearest Selectable at or above the graphic, if interactable.
//
// IsPointerOverUi() and PointerCapturedByUi() stay true from a press that hit
// UI through the frame of its release, so board input that checks them never
// sees a press meant for a button.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"
#include "engine/render/DrawData.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Canvas;
class Graphic;
class Input;

class UiSystem {
 public:
  explicit UiSystem(Input& input);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The current engine's UI.
  static UiSystem& Current();

  // Handles this frame's pointer events in order: press, drags, release.
  void ProcessPointer();
  // Lays out every root canvas.
  void UpdateLayout();
  // Lays out, then one draw per active root canvas, by SortOrder (ties keep creation order).
  std::vector<UiCanvasDraw> CollectDraws();
  // Same into `out`, reusing its buffers.
  void CollectDraws(std::vector<UiCanvasDraw>& out);

  // The top-most raycast-target graphic at a screen point, or null.
  Graphic* Raycast(Vec2 screenPoint);
  // The pointer is over UI now, or a press that began on UI is not yet over.
  bool IsPointerOverUi();
  bool PointerCapturedByUi() const { return _captured; }
  // The control the held press went to, or null.
  Selectable* PressedSelectable() const { return _target.Get(); }

  // Root canvases, in creation order (Canvas registers itself).
  const std::vector<Canvas*>& Canvases() const { return _canvases; }
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  std::vector<Canvas*> TopFirst() const;
  Selectable* SelectableFor(Graphic* hit) const;
  void Handle(const InputEvent& e);

  Input& _input;
  Subscription _events;
  std::vector<InputEvent> _pending;
  std::vector<Canvas*> _canvases;
  Ref<Selectable> _target;
  Vec2 _pressPosition{0.f};
  bool _held = false;
  bool _captured = false;
  bool _releaseSeen = false;  // capture ends at the next frame
};

}  // namespace eng
