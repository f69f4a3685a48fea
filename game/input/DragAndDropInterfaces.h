// What the pointer input can pick up, tap, or drop onto.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace mk {

// Something the finger drags over the board.
class IDragAndDropObject {
 public:
  virtual ~IDragAndDropObject() = default;
  virtual void OnTouching(eng::Vec3 worldPosition) {
    (void)worldPosition;
    eng::Log::Info("On Touching!");
  }
  virtual void OnSelected() { eng::Log::Info("On Selected!"); }
  virtual void OnDropped() { eng::Log::Info("On Dropped!"); }
  virtual eng::GameObject* GetObject() { return eng::CreateGameObject(); }
  virtual bool CanSelect() { return true; }
};

// Something a tap acts on.
class ITapObject {
 public:
  virtual ~ITapObject() = default;
  virtual eng::GameObject* GetObject() { return nullptr; }
  virtual void OnTap() {}
  virtual void OnRelease() {}
  virtual bool CanMove() { return false; }
  virtual void MoveToAnotherTap(ITapObject* tapObject) { (void)tapObject; }
};

// A drop target that takes the dragged object instead of letting it drop (the sell area).
class IWorkArea {
 public:
  virtual ~IWorkArea() = default;
  virtual void OnRelease(IDragAndDropObject* dragAndDropObject) { (void)dragAndDropObject; }
};

}  // namespace mk
