// Screens for the framework's tests: one that counts its Show and Hide, one
// that opens as a popup, and a maker that gives each its own canvas object.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/ui/UserInterface.h"

namespace mk::test {

struct CountingScreen : UserInterface {
  int shows = 0;
  int hides = 0;
  void Show() override { ++shows; }
  void Hide() override {
    ++hides;
    UserInterface::Hide();
  }
};

struct PopupScreen : UserInterface {
  void Show() override { PopupShown(); }
  void Hide() override {
    PopupHidden();
    UserInterface::Hide();
  }
};

// A screen on its own object, with a child canvas object starting `open` or not.
template <class T>
T* MakeScreen(const std::string& name, UINames uiName, bool open = false) {
  eng::GameObject* holder = eng::CreateGameObject(name);
  eng::GameObject* canvas = eng::CreateGameObject(name + "Canvas", &holder->GetTransform());
  canvas->SetActive(open);
  T* screen = holder->AddComponent<T>();
  screen->uIName = uiName;
  screen->canvas = canvas;
  return screen;
}

}  // namespace mk::test
