/*
 * Eases an object towards the finger while it is dragged, then passes it to UnitDropManager on
 * release. With canMove false, all three drag callbacks do nothing.
 */
#include "game/input/DragTestObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/input/UnitBaseMovement.h"
#include "game/input/UnitDropManager.h"

namespace mk {

void DragTestObject::Awake() {
  _rigidbody = GetComponent<eng::Rigidbody>();
  GetGameObject().SetLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::MoveLayer));
  _height = GetTransform().LocalScale().y;
}

void DragTestObject::OnTouching(eng::Vec3 w) {
  if (!canMove) return;
  eng::Transform& t = GetTransform();
  // The offset grows with the object: height 2 puts the target 2 above and 3 further along z.
  const eng::Vec3 target{w.x, w.y + _height, w.z + 1.5f * _height};
  // At 60 frames a second this covers about two thirds of the gap; the clamp stops frames longer
  // than 1/40 s from overshooting.
  const float f = std::clamp(eng::Time::DeltaTime() * _speed, 0.f, 1.f);
  t.SetPosition(glm::mix(t.Position(), target, f));
}

void DragTestObject::OnSelected() {
  if (!canMove) return;
  eng::Log::Debug("On Selected!");
  // Keeps gravity and collisions from working against the positions set during the drag.
  if (eng::Rigidbody* body = _rigidbody.Get()) body->IsKinematic = true;
}

void DragTestObject::OnDropped() {
  if (!canMove) return;
  eng::Log::Debug("On Dropped!");
  if (eng::Rigidbody* body = _rigidbody.Get()) body->IsKinematic = false;
  UnitDropManager::Instance()->OnDrop(&GetGameObject());
}

}  // namespace mk
