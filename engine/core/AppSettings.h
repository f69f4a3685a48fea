// What the app asks of the display: anti-aliasing and whether the screen may
// dim or sleep. The platform reads them; the frame rate and vertical sync
// live in Time. One set for the program; Reset() for tests.
#pragma once

namespace eng {

struct AppSettings {
  int AntiAliasing = 0;            // multisample count; 0 or 1 is none (read when the window opens)
  bool ScreenNeverSleeps = false;  // keep the screen awake while the app runs

  static AppSettings& Get();
  static void Reset() { Get() = AppSettings{}; }
};

}  // namespace eng
