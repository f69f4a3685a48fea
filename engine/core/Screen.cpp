#include "engine/core/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr float kDefaultDpi = 160.f;

struct ScreenState {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  float dpi = kDefaultDpi;
  Rect safeArea{0.f, 0.f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
};

ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Aspect() { return static_cast<float>(State().width) / static_cast<float>(State().height); }
float Screen::Dpi() { return State().dpi; }
Rect Screen::SafeArea() { return State().safeArea; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("Screen::SetSize: " + std::to_string(width) + " x " + std::to_string(height) +
               " is not a screen; the size is left unchanged");
    return;
  }
  ScreenState& s = State();
  s.width = width;
  s.height = height;
  s.safeArea = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetDpi(float dpi) {
  if (!(dpi > 0.f)) {
    Log::Error("Screen::SetDpi: " + std::to_string(dpi) + " dpi refused; the dpi is left unchanged");
    return;
  }
  State().dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace eng
