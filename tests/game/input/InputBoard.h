// The unit board with a camera above and behind it, a drag surface under the
// whole board, the pointer input manager, and helpers that press, drag and
// release the pointer at world points.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/UnitBaseMovement.h"
#include "tests/game/units/UnitBoardFixture.h"

namespace mk::testing {

class InputBoard : public UnitBoard {
 protected:
  InputBoard() {
    eng::Screen::Reset();
    eng::GameObject* eye = eng::CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<eng::Camera>();
    eye->GetTransform().SetPosition({0.f, 14.f, -8.f});
    eye->GetTransform().LookAt({0.f, 0.f, 3.f});

    // A slab whose top is the board's height 0.
    surface = eng::CreateGameObject("surface");
    surface->AddComponent<eng::BoxCollider>(eng::Vec3{20.f, 0.2f, 20.f})->Center = {0.f, -0.1f, 2.f};
    surface->SetLayer(Layer(UnitBaseMovement::StopLayer));

    manager = eng::CreateGameObject("DragAndDropManager")->AddComponent<DragAndDropManager>();
    broadcast = DragAndDropManager::OnTouching.Subscribe([this](bool on) { broadcasts.push_back(on); });
  }
  ~InputBoard() override { eng::Screen::Reset(); }

  static int Layer(const char* name) { return UnitBaseMovement::GameLayer(name); }
  eng::Vec2 ScreenOf(eng::Vec3 world) const {
    const eng::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Press(eng::Vec3 at) {
    engine.GetInput().PushPointerDown(ScreenOf(at));
    Frames(1);
  }
  void DragTo(eng::Vec3 at) {
    engine.GetInput().PushPointerMove(ScreenOf(at));
    Frames(1);
  }
  void Release(eng::Vec3 at) {
    engine.GetInput().PushPointerUp(ScreenOf(at));
    Frames(1);
  }
  void Tap(eng::Vec3 at) {
    Press(at);
    Release(at);
  }

  eng::Camera* camera = nullptr;
  eng::GameObject* surface = nullptr;
  DragAndDropManager* manager = nullptr;
  std::vector<bool> broadcasts;
  eng::Subscription broadcast;
};

}  // namespace mk::testing
