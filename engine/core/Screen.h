// The screen in pixels, as the platform reports it. Until the platform says
// otherwise: 540 x 960 portrait, 160 dpi, a safe area of the whole screen.
// Screen coordinates have their origin at the bottom-left, y up.
#pragma once

#include "engine/core/Rect.h"

namespace eng {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Aspect();  // width / height
  static float Dpi();
  // The part of the screen clear of notches and rounded corners, in pixels.
  static Rect SafeArea();

  // Set by the platform. A new size resets the safe area to the whole screen;
  // sizes below one pixel and non-positive dpi are refused (and logged).
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(const Rect& area);
  // Back to the defaults (for tests and a fresh platform).
  static void Reset();
};

}  // namespace eng
