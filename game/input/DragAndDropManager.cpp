#include "game/input/DragAndDropManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"
#include "game/input/UnitBaseMovement.h"
#include "game/ui/UIEvents.h"

namespace mk {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kLowestTouchY = 0.25f;  // a dragged object never sinks into the board

eng::Vec3 NormalizedOrZero(eng::Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : eng::Vec3{0.f};
}

template <class I>
I* FindOn(eng::GameObject& go) {
  for (const auto& c : go.Components())
    if (auto* found = dynamic_cast<I*>(c.get()); found && !c->IsDestroyed()) return found;
  return nullptr;
}

IDragAndDropObject* SelectableOn(eng::GameObject& go) {
  for (const auto& c : go.Components())
    if (auto* found = dynamic_cast<IDragAndDropObject*>(c.get());
        found && !c->IsDestroyed() && found->CanSelect())
      return found;
  return nullptr;
}

// The component implementing an interface; null for an implementer that is not one.
template <class I>
eng::Object* OwnerOf(I* held) {
  return dynamic_cast<eng::Object*>(held);
}

template <class I>
void ForgetIfGone(I*& held, eng::Ref<eng::Object>& owner) {
  if (held && owner.Id().generation != 0 && !owner) held = nullptr;
  if (!held) owner.Reset();
}

}  // namespace

void DragAndDropManager::ForgetGone() {
  const bool wasDragging = _dragAndDropObject != nullptr;
  ForgetIfGone(_dragAndDropObject, _dragOwner);
  // A dragged object destroyed mid-drag still ends the drag, or every other unit stays surface.
  if (wasDragging && !_dragAndDropObject) OnTouching.Raise(false);
  ForgetIfGone(_tapObject, _tapOwner);
  ForgetIfGone(_tapMoveObject, _tapMoveOwner);
  ForgetIfGone(_workArea, _workAreaOwner);
}

void DragAndDropManager::Awake() {
  _camera = eng::Camera::Main();
  if (dragAndDropObjectLayerMask == eng::LayerMask::Nothing())
    dragAndDropObjectLayerMask =
        eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::MoveLayer));
  if (dragAndDropAreaLayerMask == eng::LayerMask::Nothing())
    dragAndDropAreaLayerMask =
        eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
}

void DragAndDropManager::OnEnable() {
  eng::Ref<DragAndDropManager> self(this);
  _popup = UIEvents::PopupActive.Subscribe([self](bool isActive) {
    if (self) self->OnPopup(isActive);
  });
}

void DragAndDropManager::Update() {
  if (!_active) return;
  ForgetGone();
  if (!_camera) _camera = eng::Camera::Main();
  const eng::Input& input = eng::Input::Current();
  // A press the UI took belongs to its button, never to the board.
  if (input.GetMouseButtonDown(0) && !eng::UiSystem::Current().PointerCapturedByUi()) Select();
  if (input.GetMouseButtonUp(0)) TouchEnd();
  if (input.GetMouseButton(0) && _dragAndDropObject) Touching();
}

void DragAndDropManager::Select() {
  const eng::Camera* camera = _camera.Get();
  if (!camera) {
    eng::Log::Warning("DragAndDropManager: no main camera; tag the scene's camera \"MainCamera\"");
    return;
  }
  // Where the press went down: a quick flick moves on within the same frame.
  const eng::Vec2 screen = eng::Input::Current().PressPosition();
  const eng::Vec3 nearPoint = camera->ScreenToWorldPoint({screen, camera->NearClipPlane});
  const eng::Vec3 farPoint = camera->ScreenToWorldPoint({screen, camera->FarClipPlane});
  const eng::Ray ray(nearPoint, NormalizedOrZero(farPoint - nearPoint));

  const auto hit = eng::Physics::Raycast(ray, eng::kInfinity, dragAndDropObjectLayerMask);
  if (!hit || !hit->Collider) return;
  eng::GameObject& hitObject = hit->Collider->GetGameObject();

  _dragAndDropObject = SelectableOn(hitObject);
  _dragOwner = OwnerOf(_dragAndDropObject);
  if (!_dragAndDropObject) {
    TapHandling(hitObject);
    return;
  }
  // A work area from an earlier drag must not take this one: a release before
  // the pointer crosses any area would otherwise hand the object to it.
  _workArea = nullptr;
  _workAreaOwner.Reset();
  // The plane through the picked object, facing the camera.
  _planeNormal = NormalizedOrZero(-camera->GetTransform().Forward());
  _planeDistance = -glm::dot(_planeNormal, hitObject.GetTransform().Position());

  _dragAndDropObject->OnSelected();
  OnTouching.Raise(true);
}

void DragAndDropManager::Touching() {
  const eng::Camera* camera = _camera.Get();
  if (!camera) return;
  const eng::Ray ray = camera->ScreenPointToRay(eng::Input::Current().MousePosition());

  const auto hit = eng::Physics::Raycast(ray, eng::kInfinity, dragAndDropAreaLayerMask);
  if (!hit || !hit->Collider) return;

  // The plane only gates the frame: a ray along it or pointing away leaves the object still.
  const float along = glm::dot(ray.Direction(), _planeNormal);
  if (std::abs(along) < kTiny) return;
  const float enter = (-glm::dot(ray.Origin(), _planeNormal) - _planeDistance) / along;
  if (!(enter > 0.f)) return;

  eng::Vec3 p = hit->Point;
  if (p.y < kLowestTouchY) p.y = kLowestTouchY;
  IWorkArea* area = FindOn<IWorkArea>(hit->Collider->GetGameObject());
  _dragAndDropObject->OnTouching(p);
  _workArea = area;
  _workAreaOwner = OwnerOf(area);
}

void DragAndDropManager::TouchEnd() {
  ForgetGone();
  if (_tapObject) {
    ITapObject* tap = _tapObject;
    _tapObject = nullptr;
    _tapOwner.Reset();
    tap->OnRelease();
  }
  if (!_dragAndDropObject) return;
  IDragAndDropObject* dragged = _dragAndDropObject;
  _dragAndDropObject = nullptr;
  _dragOwner.Reset();
  if (_workArea)
    _workArea->OnRelease(dragged);
  else
    dragged->OnDropped();
  OnTouching.Raise(false);
}

ITapObject* DragAndDropManager::ReleasePendingTap() {
  ITapObject* pending = _tapMoveObject;
  _tapMoveObject = nullptr;
  _tapMoveOwner.Reset();
  if (pending) pending->OnRelease();
  return pending;
}

void DragAndDropManager::TapHandling(eng::GameObject& hit) {
  ITapObject* tapped = FindOn<ITapObject>(hit);
  if (!tapped) return;
  if (tapped->CanMove()) {
    if (_tapMoveObject == tapped) {
      ReleasePendingTap();  // the same tap twice drops the choice
      return;
    }
    if (ITapObject* pending = ReleasePendingTap()) {
      pending->MoveToAnotherTap(tapped);
      return;
    }
    _tapMoveObject = tapped;
    _tapMoveOwner = OwnerOf(tapped);
    tapped->OnTap();
    return;
  }
  if (ITapObject* pending = ReleasePendingTap()) pending->MoveToAnotherTap(tapped);
  _tapObject = tapped;
  _tapOwner = OwnerOf(tapped);
  tapped->OnTap();
}

void DragAndDropManager::OnPopup(bool isActive) {
  eng::Log::Debug(std::string("Popup Active Input:") + (!isActive ? "True" : "False"));
  if (isActive) TouchEnd();
  _active = !isActive;
}

}  // namespace mk
