// The desktop window: SDL2 with an OpenGL 3.3 core context. Feeds window and
// pointer events to the engine, presents frames and paces them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

struct WindowSettings {
  std::string title = "Mergekeep";
  int width = 540;
  int height = 960;
  bool resizable = true;
};

class SdlPlatform final : public IPlatform {
 public:
  SdlPlatform() = default;
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window; on failure returns false and says why in `error`.
  bool Open(const WindowSettings& settings, std::string& error);
  void PollEvents(Engine& engine) override;
  // Clears to `color`; stands in for the renderer until one is attached.
  void Clear(const Vec4& color);
  void Present();
  // Seconds since the window opened, from the monotonic clock.
  double Seconds() const;
  // Sleeps until 1/fps after the previous call (0 or less: no limit).
  void WaitForNextFrame(int fps);

  // Sees each raw SDL event first (a debug overlay); answering true keeps a
  // pointer or key event from the game. Window and quit events always go through.
  void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { _eventFilter = std::move(filter); }
  SDL_Window* Window() const { return _window; }
  void* GlContext() const { return _context; }

  int WindowWidth() const { return _width; }
  int WindowHeight() const { return _height; }
  int DrawableWidth() const { return _drawableWidth; }
  int DrawableHeight() const { return _drawableHeight; }

 private:
  Vec2 ToScreen(int x, int y) const;
  // Window points and drawable pixels (they differ on high-DPI screens); tells Screen.
  void RefreshSize();
  // Lets the screen sleep or keeps it awake, as AppSettings asks.
  void SyncScreenSaver();

  std::function<bool(const SDL_Event&)> _eventFilter;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  int _width = 0;
  int _height = 0;
  int _drawableWidth = 0;
  int _drawableHeight = 0;
  std::uint64_t _start = 0;
  double _nextFrame = 0;
  bool _sdlStarted = false;
  bool _vsync = false;
  bool _keepAwake = false;
};

}  // namespace eng
