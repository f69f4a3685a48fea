// The browser page: a WebGL 2 context on the page's canvas, pointer, touch and
// key events from emscripten's html5.h, and the tab's visibility as the app's
// pause. The canvas is drawn at the screen's device pixels, so it stays sharp
// on high-DPI screens; it follows its CSS size (resize, rotation, zoom).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace eng {

class WebPlatform final : public IPlatform {
 public:
  WebPlatform() = default;
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Makes the WebGL 2 context on `canvas` (a CSS selector) and listens to the
  // page; on failure returns false and says why in `error`.
  bool Open(const std::string& canvas, std::string& error);
  // Events arrive between frames; they are handed to the engine here, in order.
  void PollEvents(Engine& engine) override;
  // Pauses or resumes `engine` as the tab is hidden or shown. The browser
  // stops drawing hidden tabs, so this is told at once, not at the next frame.
  void Attach(Engine* engine) { _engine = engine; }
  // Called inside the first press, release or key of the page and every one
  // after, while the handler runs: browsers let sound start only there.
  void OnUserGesture(std::function<void()> handler) { _gesture = std::move(handler); }
  // Milliseconds from the page's clock.
  static double NowMilliseconds();

  int DrawableWidth() const { return _drawableWidth; }
  int DrawableHeight() const { return _drawableHeight; }
  // From canvas CSS pixels (origin top-left) to screen pixels (origin bottom-left, y up) and back.
  Vec2 ToScreen(double cssX, double cssY) const;
  Vec2 ToCss(Vec2 screen) const;

  // html5.h's callbacks (they need a plain function); not for other callers.
  void PushPointer(InputEventKind kind, double clientX, double clientY, PointerSource source);
  void PushKey(const char* code, bool down);
  void SetHidden(bool hidden);
  void Gesture() {
    if (_gesture) _gesture();
  }
  bool Pressed() const { return _pressed; }
  long& Finger() { return _finger; }

 private:
  // Matches the drawing buffer to the canvas's CSS size times the pixel ratio.
  void RefreshSize();

  std::string _canvas;
  Engine* _engine = nullptr;
  std::function<void()> _gesture;
  std::vector<InputEvent> _events;  // arrived since the last frame
  int _context = 0;
  int _drawableWidth = 0;
  int _drawableHeight = 0;
  double _cssWidth = 0;
  double _cssHeight = 0;
  double _cssLeft = 0;
  double _cssTop = 0;
  long _finger = -1;  // the touch that drives the pointer; -1 while none is down
  bool _pressed = false;
};

}  // namespace eng
